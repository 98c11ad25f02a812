/*
 * Checks that DeviceIdentifier makes an uppercase hyphenated identifier once per data root, stores
 * it in a file under the library folder and returns the same one on later calls. Each
 * TestEnvironment gives a fresh data root, which is why the last environment yields a different
 * identifier.
 */
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(DeviceIdentifier, MadeOnceKeptUnderTheDataRootAndSentWithoutHyphens)
{
    QString first;
    {
        TestEnvironment env;
        first = DeviceIdentifier::identifierForVendor();
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")).match(first).hasMatch())
            << first.toStdString();
        EXPECT_EQ(DeviceIdentifier::identifierForVendor(), first);
        EXPECT_EQ(DeviceIdentifier::withoutHyphens(), QString(first).remove(u'-'));
        // 32 is the 36-character form without its four hyphens.
        EXPECT_EQ(DeviceIdentifier::withoutHyphens().size(), 32);

        // A damaged file is replaced by a new identifier, which then stays.
        QFile kept(AppDirectories::library() + QStringLiteral("/DeviceIdentifier"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write("not-an-identifier");
        kept.close();
        const QString remade = DeviceIdentifier::identifierForVendor();
        EXPECT_NE(remade, first);
        // The second call reads back the regenerated value rather than making yet another.
        EXPECT_EQ(DeviceIdentifier::identifierForVendor(), remade);
    }
    // Another install (data root), another identifier.
    TestEnvironment other;
    EXPECT_NE(DeviceIdentifier::identifierForVendor(), first);
}
