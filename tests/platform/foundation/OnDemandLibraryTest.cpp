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
    OnDemandLibrary codes(QStringLiteral("libpc_code_engine.so"), "bar codes");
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

    OnDemandLibrary missing(QStringLiteral("libpc_no_such_engine.so"), "nothing");
    for (int question = 0; question < 2; ++question) {
        EXPECT_EQ(missing.resolve("pcCodeEngine", &error), nullptr);
        EXPECT_EQ(error, QStringLiteral("libpc_no_such_engine.so not found"));
        EXPECT_FALSE(missing.isLoaded());
    }
}

namespace {
QStringList heardWarnings;
void hearWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        heardWarnings << message;
}
} // namespace

// What cannot be had is said once per library, by what the app goes without,
// however often and by whichever entry point it is asked (a scanner asks for
// every frame), whether the library is missing or lacks the entry asked for.
TEST(OnDemandLibraryTest, SaysOnceWhatTheAppGoesWithout)
{
    struct Case
    {
        const char *fileName;
        QStringList warnings;
    };
    const Case cases[] = {
        {"libpc_no_such_engine.so", {QStringLiteral("camera unavailable: libpc_no_such_engine.so not found")}},
        {"libpc_code_engine.so", {QStringLiteral("camera unavailable: libpc_code_engine.so has no pcNoSuchEntry")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fileName);
        OnDemandLibrary library(QString::fromLatin1(c.fileName), "camera");
        heardWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(hearWarning);
        for (const char *symbol : {"pcNoSuchEntry", "pcNoSuchEntry", "pcNoOtherEntry"})
            library.resolve(symbol);
        qInstallMessageHandler(previous);
        EXPECT_EQ(heardWarnings, c.warnings);
    }
}

// The app names no build folder: it looks beside its program and in
// ../lib/patient-client, and nowhere else, so a folder outside its tree (the
// one it was built in, which may be gone and made again by anyone) never
// gives it a library.
TEST(OnDemandLibraryTest, TheAppLooksOnlyInsideItsProgramsTree)
{
    struct AsTheApp
    {
        QString tests = OnDemandLibrary::buildFolder();
        AsTheApp() { OnDemandLibrary::setBuildFolder(QString()); }
        ~AsTheApp() { OnDemandLibrary::setBuildFolder(tests); }
    };
    QStringList candidates;
    {
        const AsTheApp app;
        candidates = OnDemandLibrary(QStringLiteral("libpc_code_engine.so"), "bar codes").candidates();
    }

    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList tree{QDir::cleanPath(program.absolutePath()),
                           QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../lib/patient-client")))};
    ASSERT_EQ(candidates.size(), 2) << candidates.join(u' ').toStdString();
    for (const QString &candidate : candidates) {
        EXPECT_TRUE(tree.contains(QFileInfo(QDir::cleanPath(candidate)).absolutePath())) << candidate.toStdString();
        EXPECT_TRUE(candidate.endsWith(QStringLiteral("/libpc_code_engine.so"))) << candidate.toStdString();
    }
}
