#pragma once

#include <QByteArray>
#include <QString>

// Checks the `sign` of a request: Base64 of DES-ECB (PKCS#7) under the signing
// key over "<MD5 of token + ms, 32 upper-case hex><ms>".
class RequestSignature
{
public:
    enum class Verdict { Valid, Malformed, Mismatch, OutsideWindow };

    static Verdict verify(const QString &sign, const QString &token, const QByteArray &key, qint64 nowMSecs,
                          int windowSeconds);

    // The plain text inside a sign, or empty when it does not decode, decrypt and unpad.
    static QByteArray open(const QString &sign, const QByteArray &key);
};
