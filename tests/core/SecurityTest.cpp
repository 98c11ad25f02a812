/*
 * Checks the hashing and DES helpers of Security against known vectors. md5to16Hash gives
 * lower-case hex of the MD5 of the UTF-8 bytes before the first NUL. passwordDigest is the
 * upper-cased MD5 of the upper-cased MD5. desWithKey and tripleDesWithKey always add padding up to
 * the next full eight-byte block.
 */
#include "core/Security.h"

#include <gtest/gtest.h>

TEST(SecurityTest, Md5MatchesTheStandardTestSuite)
{
    // RFC 1321, appendix A.5.
    const std::pair<const char *, const char *> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto &[text, digest] : vectors)
        EXPECT_EQ(Security::md5to16Hash(QString::fromLatin1(text)), QString::fromLatin1(digest)) << text;
}

TEST(SecurityTest, DigestsHashUtf8BytesUpToTheFirstNul)
{
    // "中" is three UTF-8 bytes E4 B8 AD.
    EXPECT_EQ(Security::md5to16Hash(QStringLiteral("中")), QStringLiteral("aed1dfbc31703955e64806b799b67645"));
    // The string is cut at the embedded NUL, so it hashes like "ab" alone.
    EXPECT_EQ(Security::md5to16Hash(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")),
              Security::md5to16Hash(QStringLiteral("ab")));
    EXPECT_EQ(Security::sha1Hash(QStringLiteral("abc")), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
}

TEST(SecurityTest, PasswordDigestIsUpperCaseMd5OfUpperCaseMd5)
{
    const QString digest = Security::passwordDigest(QStringLiteral("123456"));
    // Thirty-two hex characters and no lower-case letters.
    EXPECT_EQ(digest.size(), 32);
    EXPECT_EQ(digest, digest.toUpper());
    // MD5("123456") = e10adc3949ba59abbe56e057f20f883e
    EXPECT_EQ(digest, Security::md5to16Hash(QStringLiteral("E10ADC3949BA59ABBE56E057F20F883E")).toUpper());
}

TEST(SecurityTest, DesMatchesThePublishedVectorAndPadsToTheNextBlock)
{
    // FIPS 81 ECB example: "Now is t" under 0123456789ABCDEF -> 3FA40E8A984D4815.
    const QByteArray cipher =
        Security::desWithKey(QStringLiteral("Now is t"), QString::fromLatin1(QByteArray::fromHex("0123456789ABCDEF")));
    ASSERT_EQ(cipher.size(), 16); // one data block plus a whole block of padding
    EXPECT_EQ(cipher.left(8).toHex().toUpper(), QByteArray("3FA40E8A984D4815"));

    // Each pair is input length and expected cipher length. 45 rounds up to 48. 48 is already a
    // multiple of eight, so it grows to 56 with a whole padding block. Empty input still yields
    // one block.
    for (const auto &[length, expected] : {std::pair{45, 48}, std::pair{48, 56}, std::pair{0, 8}, std::pair{7, 8}})
        EXPECT_EQ(Security::desWithKey(QString(length, u'x'), QStringLiteral("Kq5830Vt")).size(), expected) << length;
}

TEST(SecurityTest, TripleDesUsesTheMd5OfTheKeyAsKeysOneTwoOne)
{
    // Only size and key sensitivity are checked: changing the case of one letter in the key must
    // change the cipher.
    const QByteArray a = Security::tripleDesWithKey(QStringLiteral("hello"), QStringLiteral("secret"));
    EXPECT_EQ(a.size(), 8);
    EXPECT_NE(a, Security::tripleDesWithKey(QStringLiteral("hello"), QStringLiteral("secreT")));
    EXPECT_EQ(Security::tripleDesWithKey(QString(8, u'y'), QStringLiteral("k")).size(), 16);
}
