#pragma once

#include <QString>

class AppConfig;

// What the sandbox service needs to run: where it listens, its certificate
// and key, the protocol secrets it shares with the client, its fixtures and
// the pictures they point at.
struct SandboxSettings
{
    QString host = QStringLiteral("127.0.0.1");
    int port = 0;            // 0: any free port
    QString certificatePath; // PEM
    QString privateKeyPath;  // PEM
    QString fixturesDir = defaultFixturesDir();
    int imagePort = 0; // plain-HTTP picture listener; 0: any free port
    QString picturesDir = defaultPicturesDir();
    QString pagesDir = defaultPagesDir(); // our stand-in pages, served beside the pictures
    QString systemCode;
    QString signingKey; // 8 characters, the DES key of `sign`
    QString tokenPassword;
    int tokenLifetimeSeconds = 7200;
    QString tokenStorePath;   // empty: tokens live in memory only
    QString accountStorePath; // empty: what people did to their accounts lives in memory only
    int signatureWindowSeconds = 300;

    // The client's keys ("systemCode", "signingKey", "tokenPassword") and the
    // "sandbox" object (with "imagePort"); paths are resolved against the
    // configuration's folder.
    static SandboxSettings fromConfig(const AppConfig &config);
    // The fixtures kept beside the service's sources.
    static QString defaultFixturesDir();
    // The pictures kept beside the fixtures.
    static QString defaultPicturesDir();
    // The stand-in pages kept beside the service's sources.
    static QString defaultPagesDir();

    // Why these settings cannot start a service; empty when they can.
    QString problem() const;
};
