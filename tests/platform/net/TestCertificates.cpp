/*
 * Makes the shared certificate set once. shared() builds one static instance on first use, whose
 * constructor writes three self-signed certificate and key pairs into its own temporary directory,
 * which lasts as long as that instance. Pair::loaded reads a certificate back from its file.
 */
#include "TestCertificates.h"

#include "sandbox-service/SelfSignedCertificate.h"

#include <QFile>
#include <gtest/gtest.h>

QSslCertificate TestCertificates::Pair::loaded() const
{
    // Only the first certificate in the file is used. A missing or unreadable file gives a null
    // certificate.
    const QList<QSslCertificate> all = QSslCertificate::fromPath(certificate);
    return all.isEmpty() ? QSslCertificate() : all.constFirst();
}

const TestCertificates &TestCertificates::shared()
{
    // A function-local static is built once on first call, and C++11 makes that initialization
    // thread-safe.
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates()
{
    pinned = make(QStringLiteral("pinned"), false);
    stranger = make(QStringLiteral("stranger"), false);
    rsa = make(QStringLiteral("rsa"), true);
}

TestCertificates::Pair TestCertificates::make(const QString &name, bool rsaKey)
{
    // The files are named after the pair and sit in m_dir, which lives as long as the instance.
    Pair pair{m_dir.filePath(name + QStringLiteral(".crt")), m_dir.filePath(name + QStringLiteral(".key"))};
    QString error;
    const bool written = SelfSignedCertificate::write(
        pair.certificate, pair.key,
        rsaKey ? SelfSignedCertificate::KeyType::Rsa2048 : SelfSignedCertificate::KeyType::EcP256, &error);
    // A write failure is only a non-fatal expectation, and the pair's paths are returned anyway.
    EXPECT_TRUE(written) << error.toStdString();
    return pair;
}
