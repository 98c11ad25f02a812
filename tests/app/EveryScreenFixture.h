#pragma once

#include "platform/foundation/AppConfig.h"
#include "platform/ui/UrlOpener.h"
#include "support/TestEnvironment.h"

#include <QJsonObject>
#include <gtest/gtest.h>

#include <string>

// The build a case of the tests that open every screen runs in.
enum class ScreenBuild { Region, SingleHospital };

// What the tests that open every screen share: the build a case runs in,
// the device's position (the check-in list asks once it knows where it
// is), and links that open nothing outside.
template <typename Param>
class EveryScreenFixture : public ::testing::TestWithParam<Param>
{
public:
    static void useBuild(ScreenBuild build)
    {
        QJsonObject config = TestEnvironment::testConfig();
        config.insert(QStringLiteral("appMode"),
                      build == ScreenBuild::SingleHospital ? QStringLiteral("1") : QStringLiteral("2"));
        AppConfig::instance().setOverrides(config);
    }
    // How a case's name ends.
    static std::string buildName(ScreenBuild build)
    {
        return build == ScreenBuild::SingleHospital ? "_SingleHospital" : "_Region";
    }
    // A case's name: its screen's entry, then its build (the first two of its parameters).
    static std::string caseName(const ::testing::TestParamInfo<Param> &info)
    {
        return std::get<0>(info.param).name.toStdString() + buildName(std::get<1>(info.param));
    }

protected:
    void SetUp() override
    {
        qputenv("PATIENT_CLIENT_POSITION", "30.2741,120.1551");
        UrlOpener::setHandlerForTesting([](const QUrl &) { return true; });
    }
    void TearDown() override
    {
        UrlOpener::setHandlerForTesting({});
        qunsetenv("PATIENT_CLIENT_POSITION");
    }
};
