/*
 * Builds the set of pinned public keys from certificate files, from given certificates or from the
 * app configuration, and checks server certificates against it. keyOf reduces each certificate to
 * the DER of its public key, add() stores distinct non-empty keys, and matches() compares exact
 * bytes. fromConfig resolves the configured paths and hands them to fromFiles, which marks the set
 * active whenever any path is given, even if no key loads.
 */
#include "platform/net/PublicKeyPins.h"

#include "platform/foundation/AppConfig.h"

#include <QFile>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QSslKey>

namespace {
Q_LOGGING_CATEGORY(lcPins, "pc.net.pins")
}

PublicKeyPins PublicKeyPins::fromFiles(const QStringList &paths)
{
    PublicKeyPins pins;
    // Set before any file is read, so an unreadable file leaves an active set with fewer keys.
    pins.m_active = !paths.isEmpty();
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcPins) << "pinned certificate cannot be read:" << path;
            continue;
        }
        const QByteArray bytes = file.readAll();
        // PEM is tried first; only when it yields nothing are the same bytes read as DER.
        QList<QSslCertificate> certificates = QSslCertificate::fromData(bytes, QSsl::Pem);
        if (certificates.isEmpty())
            certificates = QSslCertificate::fromData(bytes, QSsl::Der);
        if (certificates.isEmpty())
            qCWarning(lcPins) << "no certificate in pinned file:" << path;
        for (const QSslCertificate &certificate : std::as_const(certificates))
            pins.add(certificate);
    }
    return pins;
}

PublicKeyPins PublicKeyPins::fromCertificates(const QList<QSslCertificate> &certificates)
{
    PublicKeyPins pins;
    pins.m_active = true;
    for (const QSslCertificate &certificate : certificates)
        pins.add(certificate);
    return pins;
}

PublicKeyPins PublicKeyPins::fromConfig()
{
    const AppConfig &config = AppConfig::instance();
    const QJsonValue configured = config.value(QStringLiteral("pinnedCertificates"));
    // A lone string becomes a one-entry list: toArray() of a string is empty, and the string is
    // then appended.
    QJsonArray entries = configured.toArray();
    if (configured.isString())
        entries.append(configured);
    QStringList paths;
    bool misconfigured = false;
    for (const QJsonValue &entry : std::as_const(entries)) {
        // Non-string or empty entries are flagged as misconfiguration, not quietly skipped.
        if (entry.isString() && !entry.toString().isEmpty())
            paths << config.resolvePath(entry.toString());
        else
            misconfigured = true;
    }
    PublicKeyPins pins = fromFiles(paths);
    if (misconfigured) {
        // An empty entry is a mistake, never a way to switch pinning off: the
        // set stays active, so with no other key every server is refused.
        qCCritical(lcPins) << "configuration error: an entry of pinnedCertificates names no file";
        pins.m_active = true;
    }
    return pins;
}

void PublicKeyPins::add(const QSslCertificate &certificate)
{
    const QByteArray key = keyOf(certificate);
    if (key.isEmpty()) {
        qCWarning(lcPins) << "pinned certificate has no usable public key";
        return;
    }
    // Duplicates are skipped, so keyCount counts distinct keys.
    if (!m_keys.contains(key))
        m_keys << key;
}

bool PublicKeyPins::matches(const QSslCertificate &certificate) const
{
    // An empty key never matches, so a certificate Qt cannot read is refused.
    const QByteArray key = keyOf(certificate);
    return !key.isEmpty() && m_keys.contains(key);
}

QByteArray PublicKeyPins::keyOf(const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return {};
    const QSslKey key = certificate.publicKey();
    // Only a real public key counts; otherwise the empty result makes add() drop the certificate
    // and matches() refuse it.
    if (key.isNull() || key.type() != QSsl::PublicKey)
        return {};
    return key.toDer();
}
