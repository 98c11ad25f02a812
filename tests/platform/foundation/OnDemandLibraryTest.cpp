#include "platform/foundation/OnDemandLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

// A library of ours is found in the build's folder and opened on the first
// question; what is missing says why, and a missing library is not looked for
// again.
TEST(OnDemandLibraryTest, OpensOnTheFirstQuestionAndSaysWhatIsMissing)
{
    OnDemandLibrary codes(QStringLiteral("libpc_code_engine.so"));
    EXPECT_FALSE(codes.isLoaded());
    ASSERT_EQ(codes.candidates().size(), 3);
    EXPECT_EQ(codes.candidates().first(), QCoreApplication::applicationDirPath() + "/libpc_code_engine.so");
    EXPECT_EQ(codes.candidates().last(), OnDemandLibrary::buildFolder() + "/libpc_code_engine.so")
        << "the test main's build folder comes after the program's tree";

    QString error;
    EXPECT_NE(codes.resolve("pcCodeEngine", &error), nullptr);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(codes.isLoaded());
    EXPECT_EQ(codes.resolve("pcNoSuchEntry", &error), nullptr);
    EXPECT_EQ(error, QStringLiteral("libpc_code_engine.so has no pcNoSuchEntry"));
    EXPECT_TRUE(codes.isLoaded()) << "a missing entry leaves the library open";

    OnDemandLibrary missing(QStringLiteral("libpc_no_such_engine.so"));
    for (int question = 0; question < 2; ++question) {
        EXPECT_EQ(missing.resolve("pcCodeEngine", &error), nullptr);
        EXPECT_EQ(error, QStringLiteral("libpc_no_such_engine.so not found"));
        EXPECT_FALSE(missing.isLoaded());
    }
}
