/*
 * Checks UserSettings, the JSON key and value store kept under the data root, together with the
 * UserDefaultsUtils helpers built on it and AppDirectories' folder handling. Each test builds a
 * TestEnvironment, so the shared UserSettings::standard() and AppDirectories point at a fresh
 * root. Writes reach the file at once, reload() reads it again, and opening the file also removes
 * leftover temporary copies and moves an unreadable file aside. Several tests check the disk
 * directly, through permissions, a forked child killed right after a write, and a symlink, to see
 * what the store leaves there.
 */
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/UserSettings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <unistd.h>
#include <sys/wait.h>

TEST(UserSettingsTest, ValuesRoundTripAndSurviveAReload)
{
    TestEnvironment env;
    UserSettings &s = UserSettings::standard();
    s.setValue(QStringLiteral("psnId"), QStringLiteral("42"));
    s.setValue(QStringLiteral("token"), QJsonObject{{QStringLiteral("token"), QStringLiteral("t")}});
    s.setValue(QStringLiteral("storedUserNameArray"), QJsonArray{QStringLiteral("a"), QStringLiteral("b")});
    s.setValue(QStringLiteral("2.3.1"), true);
    // Reading back after reload shows that each value, whether string, object, array or bool, was
    // written to and parsed from the file, not only held in memory.
    s.reload();
    EXPECT_EQ(s.value(QStringLiteral("psnId")).toString(), QStringLiteral("42"));
    EXPECT_EQ(s.value(QStringLiteral("token")).toObject().value(QStringLiteral("token")).toString(),
              QStringLiteral("t"));
    EXPECT_EQ(s.value(QStringLiteral("storedUserNameArray")).toArray().size(), 2);
    EXPECT_TRUE(s.value(QStringLiteral("2.3.1")).toBool());
    // The file holds the person's identity: owner only.
    const auto perms = QFileInfo(s.filePath()).permissions();
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

TEST(UserSettingsTest, UtilsRemoveAndDefaults)
{
    TestEnvironment env;
    // A key never stored reads as false.
    EXPECT_FALSE(UserDefaultsUtils::boolValueWithKey(QStringLiteral("9.9.9")));
    UserDefaultsUtils::saveValue(QStringLiteral("x"), QStringLiteral("a"));
    UserDefaultsUtils::saveValue(QJsonValue(), QStringLiteral("a")); // no value removes the key
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("a")).isUndefined());

    UserDefaultsUtils::saveWithDic(
        {{QStringLiteral("k1"), 1}, {QStringLiteral("k2"), QStringLiteral("v")}, {QStringLiteral("k3"), true}});
    UserDefaultsUtils::removeValueWithArray({QStringLiteral("k1"), QStringLiteral("k3")});
    // all() lists only the remaining key, so removal drops keys rather than storing empty values.
    EXPECT_EQ(UserSettings::standard().all().keys(), QStringList{QStringLiteral("k2")});
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("k2")), QStringLiteral("v"));
    EXPECT_TRUE(UserDefaultsUtils::stringWithKey(QStringLiteral("k1")).isNull());

    // An empty list, or keys that are not there, do not even save: the file is untouched.
    QFile::remove(UserSettings::standard().filePath());
    UserDefaultsUtils::removeValueWithArray({});
    UserDefaultsUtils::removeValueWithArray({QStringLiteral("k1"), QStringLiteral("absent")});
    UserDefaultsUtils::removeValueWithKey(QStringLiteral("k3"));
    EXPECT_FALSE(QFileInfo::exists(UserSettings::standard().filePath()));
    // A key that is there is removed from the file too.
    UserDefaultsUtils::removeValueWithArray({QStringLiteral("absent"), QStringLiteral("k2")});
    // Reloading shows the removal reached the file, which still exists but holds no keys.
    UserSettings::standard().reload();
    EXPECT_TRUE(UserSettings::standard().all().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(UserSettings::standard().filePath()));
}

TEST(UserSettingsTest, StoredNumbersReadAsTheirText)
{
    TestEnvironment env;
    struct Case
    {
        double number;
        const char *text;
    };
    // A whole number is written without a fractional part, in full beyond the 32-bit range, and
    // very large magnitudes in exponent form.
    const Case cases[] = {
        {12.0, "12"}, {1.5, "1.5"}, {-2147483649.0, "-2147483649"}, {1e300, "1e+300"}, {-1e300, "-1e+300"}};
    for (const Case &c : cases) {
        UserDefaultsUtils::saveValue(c.number, QStringLiteral("n"));
        EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("n")), QLatin1String(c.text)) << c.number;
    }
}

TEST(UserSettingsTest, NullOrEmptyCheck)
{
    EXPECT_FALSE(UserDefaultsUtils::isAtLeastOneNullOrEmpty({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(UserDefaultsUtils::isAtLeastOneNullOrEmpty({}));
    EXPECT_TRUE(UserDefaultsUtils::isAtLeastOneNullOrEmpty({QStringLiteral("a"), QString()}));
    EXPECT_TRUE(UserDefaultsUtils::isAtLeastOneNullOrEmpty({QStringLiteral("a"), QStringLiteral("")}));
    // A non-string entry, here the number 3, counts as null or empty, and so does an empty list.
    EXPECT_TRUE(UserDefaultsUtils::isAtLeastOneNullOrEmpty({QStringLiteral("a"), 3}));
}

TEST(UserSettingsTest, DeleteFileStaysInsideDocuments)
{
    TestEnvironment env;
    AppDirectories::ensure(AppDirectories::documents());
    const QString outside = env.root() + QStringLiteral("/keep.txt");
    QFile(outside).open(QIODevice::WriteOnly);
    QFile(AppDirectories::documents() + QStringLiteral("/HeadImage")).open(QIODevice::WriteOnly);
    // A name climbing out with .. is refused, so the file beside Documents survives, while a plain
    // name inside Documents is deleted.
    UserDefaultsUtils::deleteFileWithFilename(QStringLiteral("../keep.txt"));
    EXPECT_TRUE(QFileInfo::exists(outside));
    UserDefaultsUtils::deleteFileWithFilename(QStringLiteral("HeadImage"));
    EXPECT_FALSE(QFileInfo::exists(AppDirectories::documents() + QStringLiteral("/HeadImage")));
}

TEST(UserSettingsTest, AWriteSurvivesAKillRightAfterIt)
{
    TestEnvironment env;
    // Each child writes one value and then kills itself with SIGKILL, so no destructor or exit
    // handler can finish the write; the parent's reload must still find that round's value.
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserSettings::standard().setValue(QStringLiteral("round"), round);
            raise(SIGKILL); // killed at once after the write returned
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // WIFSIGNALED confirms the child died by the signal rather than by exiting.
        ASSERT_TRUE(WIFSIGNALED(status));
        UserSettings::standard().reload();
        // toInt(-1) makes a missing value fail the comparison instead of reading as 0, which would
        // pass in round 0.
        ASSERT_EQ(UserSettings::standard().value(QStringLiteral("round")).toInt(-1), round);
    }
}

TEST(AppDirectoriesTest, RemovingDocumentsNeverTouchesAnythingOutside)
{
    TestEnvironment env;
    const QString docs = AppDirectories::ensure(AppDirectories::documents());
    const QString lib = AppDirectories::ensure(AppDirectories::library() + QStringLiteral("/DB"));
    QFile(docs + QStringLiteral("/MessageSql.sqlite")).open(QIODevice::WriteOnly);
    QFile(lib + QStringLiteral("/temp.db")).open(QIODevice::WriteOnly);

    // A link inside Documents that points outside must not be followed.
    QTemporaryDir outside;
    QFile(outside.path() + QStringLiteral("/precious")).open(QIODevice::WriteOnly);
    QFile::link(outside.path(), docs + QStringLiteral("/link"));

    // The Documents folder goes with all it holds, while the library folder stays and the link is
    // removed without entering its target.
    AppDirectories::removeDocuments();
    EXPECT_FALSE(QFileInfo::exists(docs));
    EXPECT_TRUE(QFileInfo::exists(lib + QStringLiteral("/temp.db")));
    EXPECT_TRUE(QFileInfo::exists(outside.path() + QStringLiteral("/precious")));
    // documents() still names a path under the test root after removal.
    EXPECT_TRUE(AppDirectories::documents().startsWith(env.root()));
}

namespace {

// Lists every file, hidden ones included, in the settings file's folder, sorted by name, so
// leftover and set-aside copies can be counted.
QStringList preferenceFiles()
{
    const QFileInfo settings(UserSettings::standard().filePath());
    return settings.absoluteDir().entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// An ASSERT failure here returns only from this helper, not from the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(UserSettingsTest, OpeningRemovesCopiesLeftByAnInterruptedWrite)
{
    // Only the settings file's name followed by a dot and exactly six letters or digits is treated
    // as a leftover copy; five or seven characters, a hyphen, another base name or the corrupt-
    // prefix are kept.
    const struct
    {
        const char *name;
        bool removed;
    } cases[] = {{"settings.json.aB3xY9", true}, {"settings.json.000000", true},   {"settings.json.corrupt-1", false},
                 {"settings.json.aB3xY", false}, {"settings.json.aB3xY9z", false}, {"other.json.aB3xY9", false},
                 {"settings.json.a-3xY9", false}};
    TestEnvironment env;
    UserSettings::standard().setValue(QStringLiteral("psnId"), QStringLiteral("42"));
    const QString folder = QFileInfo(UserSettings::standard().filePath()).absolutePath();
    for (const auto &c : cases)
        writeFile(folder + u'/' + QLatin1String(c.name), R"({"token":{"token":"left"},"psnId":"42"})");

    // The cleanup runs on opening, which reload performs; the real file and its value are left as
    // they were.
    UserSettings::standard().reload();
    for (const auto &c : cases)
        EXPECT_NE(QFileInfo::exists(folder + u'/' + QLatin1String(c.name)), c.removed) << c.name;
    EXPECT_EQ(UserSettings::standard().value(QStringLiteral("psnId")).toString(), QStringLiteral("42"));
}

TEST(UserSettingsTest, ACorruptFileIsKeptAsideNotReplaced)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {{"truncated", R"({"psnId":"42","tok)"},
                 {"notAnObject", R"(["psnId"])"},
                 {"binary", QByteArray("\x00\xff\x10{", 4)},
                 {"empty", ""}};
    for (const auto &c : cases) {
        TestEnvironment env;
        const QString path = UserSettings::standard().filePath();
        AppDirectories::makePath(QFileInfo(path).absolutePath());
        writeFile(path, c.bytes);

        UserSettings::standard().reload();
        EXPECT_TRUE(UserSettings::standard().all().isEmpty()) << c.name;
        // By the time this write runs, the unreadable file has been moved aside under a corrupt-
        // name, so the write makes a new file instead of overwriting it.
        UserSettings::standard().setValue(QStringLiteral("psnId"), QStringLiteral("7"));

        QStringList aside = preferenceFiles().filter(QStringLiteral("settings.json.corrupt-"));
        ASSERT_EQ(aside.size(), 1) << c.name << ": " << preferenceFiles().join(u' ').toStdString();
        QFile kept(QFileInfo(path).absolutePath() + u'/' + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes) << c.name << ": the bytes are kept as they were";
        UserSettings::standard().reload();
        EXPECT_EQ(UserSettings::standard().value(QStringLiteral("psnId")).toString(), QStringLiteral("7"));
        EXPECT_EQ(preferenceFiles().filter(QStringLiteral("corrupt")).size(), 1) << "a sound file is not moved";
    }
}

TEST(AppDirectoriesTest, DataFoldersAreOwnerOnly)
{
    TestEnvironment env;
    // All group and other bits, each of which must be clear on every data folder.
    constexpr QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // A folder an older version made open to others is tightened too.
    QDir().mkpath(AppDirectories::library() + QStringLiteral("/Old"));
    QFile::setPermissions(AppDirectories::library(), QFile::Permissions(0x7755));
    // The settings write and the ensure calls create the folders or tighten existing ones; the
    // loop then checks both, including the intermediate folder a.
    UserSettings::standard().setValue(QStringLiteral("psnId"), QStringLiteral("1"));
    AppDirectories::ensure(AppDirectories::documents() + QStringLiteral("/a/b"));
    AppDirectories::ensure(AppDirectories::caches());
    for (const QString &folder :
         {AppDirectories::dataRoot(), AppDirectories::documents(), AppDirectories::documents() + QStringLiteral("/a"),
          AppDirectories::documents() + QStringLiteral("/a/b"), AppDirectories::library(),
          AppDirectories::library() + QStringLiteral("/Preferences"), AppDirectories::caches()}) {
        const QFileInfo info(folder);
        ASSERT_TRUE(info.isDir()) << folder.toStdString();
        EXPECT_FALSE(info.permissions() & others) << folder.toStdString();
        // Owner execute must stay set so the owner can still enter the folder.
        EXPECT_TRUE(info.permissions() & QFile::ExeOwner) << folder.toStdString();
    }
}
