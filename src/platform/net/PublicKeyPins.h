#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QStringList>

// The public keys a server may present. Loaded from certificate files (PEM,
// one or more certificates, or DER). As soon as any file is named the set is
// active: a file that cannot be read adds no key, so every server is refused
// rather than pinning quietly switching itself off.
class PublicKeyPins
{
public:
    PublicKeyPins() = default;

    static PublicKeyPins fromFiles(const QStringList &paths);
    static PublicKeyPins fromCertificates(const QList<QSslCertificate> &certificates);
    // AppConfig "pinnedCertificates", each resolved against the configuration's folder.
    static PublicKeyPins fromConfig();

    bool isActive() const { return m_active; }
    qsizetype keyCount() const { return m_keys.size(); }
    bool matches(const QSslCertificate &certificate) const;
    // DER of each pinned SubjectPublicKeyInfo.
    QList<QByteArray> keys() const { return m_keys; }

private:
    void add(const QSslCertificate &certificate);
    static QByteArray keyOf(const QSslCertificate &certificate);

    bool m_active = false;
    QList<QByteArray> m_keys; // DER of each SubjectPublicKeyInfo
};
