#pragma once

#include <QString>

// Makes a self-signed certificate for 127.0.0.1 (common name and IP subject
// alternative name) with a fresh key, as PEM files. Tests make one per run,
// and a second one when they need a server with another key.
class SelfSignedCertificate
{
public:
    enum class KeyType { EcP256, Rsa2048 };

    static bool write(const QString &certificatePath, const QString &privateKeyPath, KeyType type = KeyType::EcP256,
                      QString *error = nullptr);
};
