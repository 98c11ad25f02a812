/*
 * Tests PublicKeyPins, built from a list of certificate file paths or from the
 * "pinnedCertificates" configuration value, by checking whether pinning is active and which of the
 * three shared test certificates it accepts. One parameterized test reads a table of cases. Each
 * case builds its own file list, sometimes writing DER, a PEM bundle or junk into a temporary
 * directory, and names the servers that must match. The configuration tests set AppConfig
 * overrides, build pins from them, and clear the overrides so later tests see no leftover setting.
 */
#include "TestCertificates.h"
#include "platform/foundation/AppConfig.h"
#include "platform/net/PublicKeyPins.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Writes the bytes into the temporary directory and returns the path. A failed open is only a
// non-fatal expectation failure, and the path is returned anyway.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// One row of the file table. name becomes the test's name suffix, files builds the path list from
// the shared certificates and the test's temporary directory, and active is the expected
// isActive().
struct PinCase
{
    const char *name;
    std::function<QStringList(const TestCertificates &, const QTemporaryDir &)> files;
    bool active;
    bool pinned, stranger, rsa; // which servers the set accepts
};

class PublicKeyPinsCases : public ::testing::TestWithParam<PinCase>
{
};

// Each case also checks that a null certificate is never matched, whatever the set holds.
TEST_P(PublicKeyPinsCases, AcceptsExactlyTheKeysOfTheNamedFiles)
{
    const TestCertificates &certs = TestCertificates::shared();
    // The directory lives only for this test. Any file a case writes into it must be read before
    // the test ends, which fromFiles does below.
    QTemporaryDir dir;
    const PinCase &c = GetParam();
    const PublicKeyPins pins = PublicKeyPins::fromFiles(c.files(certs, dir));

    EXPECT_EQ(pins.isActive(), c.active);
    EXPECT_EQ(pins.matches(certs.pinned.loaded()), c.pinned);
    EXPECT_EQ(pins.matches(certs.stranger.loaded()), c.stranger);
    EXPECT_EQ(pins.matches(certs.rsa.loaded()), c.rsa);
    EXPECT_FALSE(pins.matches(QSslCertificate()));
}

// In pem the path is the generated certificate file itself. In der the same key is rewritten as
// DER, so both encodings must be read.
INSTANTIATE_TEST_SUITE_P(
    Files, PublicKeyPinsCases,
    ::testing::Values(
        PinCase{"none", [](auto &, auto &) { return QStringList(); }, false, false, false, false},
        PinCase{"pem", [](auto &c, auto &) { return QStringList{c.pinned.certificate}; }, true, true, false, false},
        PinCase{"der",
                [](auto &c, auto &dir) { return QStringList{writeFile(dir, "a.der", c.pinned.loaded().toDer())}; },
                true, true, false, false},
        PinCase{"rsa", [](auto &c, auto &) { return QStringList{c.rsa.certificate}; }, true, false, false, true},
        PinCase{"pemBundle",
                [](auto &c, auto &dir) {
                    // Two certificates concatenated as PEM in one file, so a single path must
                    // yield two pins, the stranger's and the RSA key.
                    return QStringList{
                        writeFile(dir, "bundle.pem", c.stranger.loaded().toPem() + c.rsa.loaded().toPem())};
                },
                true, false, true, true},
        // A named file that cannot be used keeps pinning on: nothing is trusted.
        PinCase{"missingFile", [](auto &, auto &dir) { return QStringList{dir.filePath("absent.crt")}; }, true, false,
                false, false},
        PinCase{"notACertificate",
                [](auto &, auto &dir) { return QStringList{writeFile(dir, "junk.crt", "not a certificate")}; }, true,
                false, false, false},
        PinCase{"missingThenGood",
                [](auto &c, auto &dir) {
                    // An unusable path before a good one does not stop the good one from being
                    // pinned.
                    return QStringList{dir.filePath("absent.crt"), c.pinned.certificate};
                },
                true, true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// One configured path pins only that certificate, and an empty array turns pinning off. The
// overrides are cleared before the checks because the built values already hold what they read.
TEST(PublicKeyPins, FromConfigReadsPinnedCertificates)
{
    const TestCertificates &certs = TestCertificates::shared();
    AppConfig::instance().setOverrides({{QStringLiteral("pinnedCertificates"), QJsonArray{certs.rsa.certificate}}});
    const PublicKeyPins configured = PublicKeyPins::fromConfig();
    AppConfig::instance().setOverrides({{QStringLiteral("pinnedCertificates"), QJsonArray{}}});
    const PublicKeyPins none = PublicKeyPins::fromConfig();
    AppConfig::instance().setOverrides({});

    EXPECT_TRUE(configured.isActive());
    EXPECT_TRUE(configured.matches(certs.rsa.loaded()));
    EXPECT_FALSE(configured.matches(certs.pinned.loaded()));
    EXPECT_FALSE(none.isActive());
}

TEST(PublicKeyPins, AnEmptyConfiguredPathIsAnErrorNotPinningOff)
{
    const TestCertificates &certs = TestCertificates::shared();
    // A value that is configured but unusable keeps pinning on with nothing trusted: an empty
    // string, a null entry, or a bare empty string. A bare string path acts like a one-element
    // array. Only a null value turns pinning off.
    const struct
    {
        QJsonValue configured;
        bool active;
        bool matchesRsa;
    } cases[] = {
        {QJsonArray{QString()}, true, false},    {QString(), true, false},
        {QJsonArray{QJsonValue()}, true, false}, {QJsonArray{QString(), certs.rsa.certificate}, true, true},
        {certs.rsa.certificate, true, true},     {QJsonValue(), false, false},
    };
    for (const auto &c : cases) {
        AppConfig::instance().setOverrides({{QStringLiteral("pinnedCertificates"), c.configured}});
        const PublicKeyPins pins = PublicKeyPins::fromConfig();
        // The value is wrapped in an array so QJsonDocument can print even a bare string or null
        // in the failure message.
        EXPECT_EQ(pins.isActive(), c.active) << QJsonDocument(QJsonArray{c.configured}).toJson().constData();
        EXPECT_EQ(pins.matches(certs.rsa.loaded()), c.matchesRsa);
        EXPECT_FALSE(pins.matches(certs.pinned.loaded()));
    }
    AppConfig::instance().setOverrides({});
}

} // namespace
