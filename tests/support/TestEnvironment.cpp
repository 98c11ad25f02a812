/*
 * Points the app's data root at a temporary folder and reloads settings from it, installs the test
 * configuration, bundle info and a fixed clock, and undoes each of these in the destructor, so
 * every test starts with empty stored state. storeValidToken writes a token record whose start
 * time is the clock's current time.
 */
#include "support/TestEnvironment.h"

#include "platform/foundation/AppConfig.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/UserSettings.h"

#include <QJsonArray>

TestEnvironment::TestEnvironment()
{
    AppDirectories::setDataRootOverride(m_dir.path());
    UserSettings::standard().reload();
    AppConfig::instance().setOverrides({});
    AppConfig::instance().setOverrides(testConfig());
    BundleInfo::setInfoForTesting(QJsonObject{{QStringLiteral("CFBundleDisplayName"), QStringLiteral("掌上医院")},
                                              {QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.3.1")},
                                              {QStringLiteral("KQUpdateDate"), QStringLiteral("20261201")}});
    Clock::setFixedMSecs(1765000000000LL); // 2025-12-06, any fixed moment will do
}

TestEnvironment::~TestEnvironment()
{
    // The clock, configuration and bundle info are restored first. The data root then goes back to
    // the default and settings are reloaded from it, all before m_dir removes the temporary folder
    // after this body.
    Clock::useSystem();
    AppConfig::instance().setOverrides({});
    BundleInfo::resetForTesting();
    AppDirectories::setDataRootOverride(QString());
    UserSettings::standard().reload();
}

QJsonObject TestEnvironment::testConfig()
{
    return QJsonObject{{QStringLiteral("serviceRoot"), QStringLiteral("https://service.test/hosws/")},
                       {QStringLiteral("systemCode"), QStringLiteral("5830264")},
                       {QStringLiteral("signingKey"), QStringLiteral("Kq5830Vt")},
                       {QStringLiteral("tokenPassword"), QStringLiteral("Vt5830264Q")},
                       {QStringLiteral("pinnedCertificates"), QJsonArray{}},
                       {QStringLiteral("appMode"), QStringLiteral("2")}};
}

void TestEnvironment::storeValidToken(const QString &token)
{
    // connTime is the clock's milliseconds stored as a JSON double. timeout is 7200 seconds, the
    // two hours of validity.
    UserSettings::standard().setValue(QStringLiteral("token"),
                                      QJsonObject{{QStringLiteral("token"), token},
                                                  {QStringLiteral("connTime"), double(Clock::nowMSecs())},
                                                  {QStringLiteral("timeout"), 7200}});
}
