/*
 * Fills SandboxSettings from the application's configuration and says whether they can start a
 * service. fromConfig reads the three shared secrets from the top level and the rest from the
 * "sandbox" object, keeping the struct's own defaults where that object lacks a value. problem()
 * checks the settings in a fixed order and reports only the first failure, or an empty string. The
 * default folders come from build-time macros.
 */
#include "sandbox-service/SandboxSettings.h"

#include "platform/foundation/AppConfig.h"

#include <QFileInfo>
#include <QJsonObject>

SandboxSettings SandboxSettings::fromConfig(const AppConfig &config)
{
    SandboxSettings settings;
    settings.systemCode = config.string(QStringLiteral("systemCode"));
    settings.signingKey = config.string(QStringLiteral("signingKey"));
    settings.tokenPassword = config.string(QStringLiteral("tokenPassword"));

    const QJsonObject sandbox = config.object(QStringLiteral("sandbox"));
    // The default host is replaced only when the key exists; a key holding a non-string gives an
    // empty host, which problem() refuses.
    if (sandbox.contains(QStringLiteral("host")))
        settings.host = sandbox.value(QStringLiteral("host")).toString();
    // toInt(settings.port) keeps the struct's default when the key is absent or not a number, so a
    // missing "port" stays 0, any free port.
    settings.port = sandbox.value(QStringLiteral("port")).toInt(settings.port);
    settings.imagePort = sandbox.value(QStringLiteral("imagePort")).toInt(settings.imagePort);
    settings.certificatePath = config.resolvePath(sandbox.value(QStringLiteral("certificate")).toString());
    settings.privateKeyPath = config.resolvePath(sandbox.value(QStringLiteral("privateKey")).toString());
    settings.tokenLifetimeSeconds =
        sandbox.value(QStringLiteral("tokenLifetimeSeconds")).toInt(settings.tokenLifetimeSeconds);
    settings.signatureWindowSeconds =
        sandbox.value(QStringLiteral("signatureWindowSeconds")).toInt(settings.signatureWindowSeconds);
    return settings;
}

QString SandboxSettings::defaultFixturesDir()
{
    return QStringLiteral(PC_SANDBOX_FIXTURES_DIR);
}

QString SandboxSettings::defaultPicturesDir()
{
    // Adjacent literals join at compile time, so the pictures folder is always the "images"
    // subfolder of the fixtures folder.
    return QStringLiteral(PC_SANDBOX_FIXTURES_DIR "/images");
}

QString SandboxSettings::defaultPagesDir()
{
    return QStringLiteral(PC_SANDBOX_PAGES_DIR);
}

QString SandboxSettings::problem() const
{
    if (host.isEmpty())
        return QStringLiteral("no host to listen on");
    if (port < 0 || port > 65535)
        return QStringLiteral("port %1 is out of range").arg(port);
    if (imagePort < 0 || imagePort > 65535)
        return QStringLiteral("picture port %1 is out of range").arg(imagePort);
    if (systemCode.isEmpty() || tokenPassword.isEmpty())
        return QStringLiteral("systemCode and tokenPassword must be configured");
    // The Latin-1 byte count must be exactly 8, the DES key length; "abcdefgh" passes, a
    // seven-letter key fails.
    if (signingKey.toLatin1().size() != 8)
        return QStringLiteral("signingKey must be 8 characters");
    // A lifetime must be at least one second, but a signature window of 0 is accepted.
    if (tokenLifetimeSeconds <= 0 || signatureWindowSeconds < 0)
        return QStringLiteral("token lifetime and signature window must be positive");
    // The certificate is checked before the key, and only the first unreadable one is named; an
    // empty path is reported as none configured.
    for (const QString &path : {certificatePath, privateKeyPath})
        if (!QFileInfo(path).isReadable())
            return QStringLiteral("cannot read %1 (scripts/sandbox-cert DIR creates a certificate and key)")
                .arg(path.isEmpty() ? QStringLiteral("the certificate or key: none configured") : path);
    if (!QFileInfo(fixturesDir).isDir())
        return QStringLiteral("fixture folder %1 does not exist").arg(fixturesDir);
    if (!QFileInfo(picturesDir).isDir())
        return QStringLiteral("picture folder %1 does not exist").arg(picturesDir);
    if (!QFileInfo(pagesDir).isDir())
        return QStringLiteral("page folder %1 does not exist").arg(pagesDir);
    return {};
}
