#pragma once

#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

// Self-signed certificates for 127.0.0.1 made once per test run: two EC keys
// (the pinned server and a stranger) and one RSA key.
class TestCertificates
{
public:
    struct Pair
    {
        QString certificate;
        QString key;
        QSslCertificate loaded() const;
    };

    static const TestCertificates &shared();

    Pair pinned;
    Pair stranger;
    Pair rsa;
    QString folder() const { return m_dir.path(); }

private:
    TestCertificates();
    Pair make(const QString &name, bool rsaKey);
    QTemporaryDir m_dir;
};
