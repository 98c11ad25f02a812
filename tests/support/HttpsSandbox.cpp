/*
 * Fills the sandbox settings from the test configuration, with the certificate and key paths
 * inside a temporary folder. start() writes a self-signed EC P-256 certificate and key there, then
 * builds and starts the server. pins() returns the certificate path.
 */
#include "support/HttpsSandbox.h"

#include "sandbox-service/SelfSignedCertificate.h"
#include "support/TestEnvironment.h"

#include <QJsonObject>

HttpsSandbox::HttpsSandbox()
{
    const QJsonObject config = TestEnvironment::testConfig();
    m_settings.systemCode = config.value(QStringLiteral("systemCode")).toString();
    m_settings.signingKey = config.value(QStringLiteral("signingKey")).toString();
    m_settings.tokenPassword = config.value(QStringLiteral("tokenPassword")).toString();
    m_settings.certificatePath = m_dir.filePath(QStringLiteral("server.crt"));
    m_settings.privateKeyPath = m_dir.filePath(QStringLiteral("server.key"));
}

HttpsSandbox::~HttpsSandbox()
{
    // m_server exists only after start() got past writing the certificate.
    if (m_server)
        m_server->stop();
}

bool HttpsSandbox::start(QString *error)
{
    if (!SelfSignedCertificate::write(m_settings.certificatePath, m_settings.privateKeyPath,
                                      SelfSignedCertificate::KeyType::EcP256, error))
        return false;
    // The server is built only once the certificate and key files exist.
    m_server = std::make_unique<SandboxServer>(m_settings);
    return m_server->start(error);
}

QJsonArray HttpsSandbox::pins() const
{
    // The pin is the certificate file's path.
    return QJsonArray{m_settings.certificatePath};
}
