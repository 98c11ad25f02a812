#pragma once

#include <QByteArray>
#include <QString>

// Digests and ciphers of the service protocol (MD5, SHA-1, DES, triple DES;
// ECB with PKCS#7 padding), over the UTF-8 bytes of a text.
namespace Security {

QString md5to16Hash(const QString &text);                             // 32 lower-case hex digits
QString md5to32Hash(const QString &text);                             // same as md5to16Hash
QString sha1Hash(const QString &text);                                // 40 lower-case hex digits
QByteArray desWithKey(const QString &text, const QString &key);       // 8-byte key
QByteArray tripleDesWithKey(const QString &text, const QString &key); // key: MD5 k1,k2,k1

// Upper-case MD5 of the upper-case MD5: what is sent in place of a password.
QString passwordDigest(const QString &text);

QByteArray pkcs7Pad(const QByteArray &data, int blockSize);

} // namespace Security
