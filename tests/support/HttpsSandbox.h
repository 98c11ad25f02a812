#pragma once

#include "sandbox-service/SandboxServer.h"

#include <QJsonArray>
#include <QString>
#include <QTemporaryDir>

// The sandbox service on loopback over HTTPS for a test that loads its pages
// in the real engine: the test keys of TestEnvironment, and a certificate of
// its own made in a temporary folder, which pins() trusts and nothing else.
class HttpsSandbox
{
public:
    HttpsSandbox();
    HttpsSandbox(const HttpsSandbox &) = delete;
    HttpsSandbox &operator=(const HttpsSandbox &) = delete;
    ~HttpsSandbox();

    // Makes the certificate and starts listening; false with the reason.
    bool start(QString *error);
    SandboxServer &server() { return *m_server; }
    // The "pinnedCertificates" value that trusts this sandbox.
    QJsonArray pins() const;

private:
    QTemporaryDir m_dir;
    SandboxSettings m_settings;
    std::unique_ptr<SandboxServer> m_server;
};
