/*
 * Checks a request's sign in two stages. open() Base64-decodes it, DES-decrypts it under the
 * signing key and strips the block padding. verify() then splits the plain text into a
 * 32-character hex digest and a millisecond timestamp, recomputes the upper-case MD5 hex of token
 * plus timestamp, and compares the two. verify() returns the first stage that fails as Malformed,
 * Mismatch or OutsideWindow, and Valid otherwise.
 */
#include "sandbox-service/RequestSignature.h"

#include <QCryptographicHash>
#include <nettle/des.h>

namespace {

constexpr int digestLength = 32;

bool isUpperHex(QByteArrayView text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

bool isDigits(QByteArrayView text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    // An empty text counts as no number, so a sign holding only a digest is Malformed.
    return !text.isEmpty();
}

// Same time for every mismatch position.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QByteArray RequestSignature::open(const QString &sign, const QByteArray &key)
{
    const auto decoded = QByteArray::fromBase64Encoding(sign.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray cipher = decoded.decoded;
    // DES needs a key of exactly DES_KEY_SIZE bytes and cipher text of whole 8-byte blocks;
    // anything else returns empty, which verify() reads as Malformed.
    if (!decoded || cipher.isEmpty() || cipher.size() % DES_BLOCK_SIZE != 0 || key.size() != DES_KEY_SIZE)
        return {};

    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const uint8_t *>(key.constData()));
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    des_decrypt(&ctx, size_t(cipher.size()), reinterpret_cast<uint8_t *>(plain.data()),
                reinterpret_cast<const uint8_t *>(cipher.constData()));

    // The last byte gives the pad length, 1 to 8, and every pad byte must equal it; e.g. a block
    // ending 03 03 03 loses three bytes.
    const int pad = static_cast<unsigned char>(plain.back());
    if (pad < 1 || pad > DES_BLOCK_SIZE)
        return {};
    for (qsizetype i = plain.size() - pad; i < plain.size(); ++i)
        if (static_cast<unsigned char>(plain[i]) != pad)
            return {};
    plain.chop(pad);
    return plain;
}

RequestSignature::Verdict RequestSignature::verify(const QString &sign, const QString &token, const QByteArray &key,
                                                   qint64 nowMSecs, int windowSeconds)
{
    const QByteArray plain = open(sign, key);
    const QByteArray digest = plain.left(digestLength);
    const QByteArray msText = plain.mid(digestLength);
    // At least one timestamp digit must follow the digest, and at most 18 digits keeps toLongLong
    // within qint64.
    if (plain.size() <= digestLength || !isUpperHex(digest) || !isDigits(msText) || msText.size() > 18)
        return Verdict::Malformed;

    const QByteArray expected =
        QCryptographicHash::hash(token.toUtf8() + msText, QCryptographicHash::Md5).toHex().toUpper();
    if (!sameBytes(expected, digest))
        return Verdict::Mismatch;

    const qint64 signedAt = msText.toLongLong();
    // The window applies both ways, so a timestamp ahead of the service clock by more than
    // windowSeconds is refused too.
    if (qAbs(nowMSecs - signedAt) > qint64(windowSeconds) * 1000)
        return Verdict::OutsideWindow;
    return Verdict::Valid;
}
