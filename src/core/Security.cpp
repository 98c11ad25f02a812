/*
 * Implements the protocol's digests with QCryptographicHash and its DES and triple-DES encryption
 * with nettle. Texts are encoded as UTF-8; the MD5 input stops at the first NUL, while SHA-1
 * hashes every byte. Both ciphers pad with pkcs7Pad, encrypt each block on its own with no
 * chaining, and return raw bytes.
 */
#include "core/Security.h"

#include <QCryptographicHash>
#include <nettle/des.h>

namespace {

// The digests stop at the first zero character, as C strings do.
QByteArray utf8UpToNul(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}

QString hexDigest(const QString &text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(utf8UpToNul(text), algorithm).toHex());
}

} // namespace

namespace Security {

QString md5to16Hash(const QString &text)
{
    return hexDigest(text, QCryptographicHash::Md5);
}

QString md5to32Hash(const QString &text)
{
    return md5to16Hash(text);
}

QString sha1Hash(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString passwordDigest(const QString &text)
{
    // The text's MD5 hex is upper-cased and hashed again, and that hex is upper-cased too, giving
    // 32 upper-case hex digits.
    return md5to16Hash(md5to16Hash(text).toUpper()).toUpper();
}

QByteArray pkcs7Pad(const QByteArray &data, int blockSize)
{
    // Aligned data gets a whole extra block: 16 bytes with block size 8 gain 8 bytes of value 8,
    // while 13 bytes gain 3 bytes of value 3.
    const int pad = blockSize - int(data.size() % blockSize);
    return data + QByteArray(pad, char(pad));
}

QByteArray desWithKey(const QString &text, const QString &key)
{
    // The Latin-1 bytes of the key are cut or zero-padded to exactly DES_KEY_SIZE bytes.
    const QByteArray keyBytes = key.toLatin1().leftJustified(DES_KEY_SIZE, '\0', true);
    des_ctx ctx;
    // des_set_key reports weak keys; ECB encryption works the same either way.
    des_set_key(&ctx, reinterpret_cast<const uint8_t *>(keyBytes.constData()));
    const QByteArray plain = pkcs7Pad(text.toUtf8(), DES_BLOCK_SIZE);
    // After padding, the size is a whole number of blocks, which the block-by-block encryption
    // needs.
    QByteArray out(plain.size(), Qt::Uninitialized);
    des_encrypt(&ctx, size_t(plain.size()), reinterpret_cast<uint8_t *>(out.data()),
                reinterpret_cast<const uint8_t *>(plain.constData()));
    return out;
}

QByteArray tripleDesWithKey(const QString &text, const QString &key)
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5);
    // des3_set_key reads 24 bytes: the 16-byte digest followed by its first half again.
    const QByteArray keyBytes = digest + digest.left(8);
    des3_ctx ctx;
    des3_set_key(&ctx, reinterpret_cast<const uint8_t *>(keyBytes.constData()));
    const QByteArray plain = pkcs7Pad(text.toUtf8(), DES3_BLOCK_SIZE);
    QByteArray out(plain.size(), Qt::Uninitialized);
    des3_encrypt(&ctx, size_t(plain.size()), reinterpret_cast<uint8_t *>(out.data()),
                 reinterpret_cast<const uint8_t *>(plain.constData()));
    return out;
}

} // namespace Security
