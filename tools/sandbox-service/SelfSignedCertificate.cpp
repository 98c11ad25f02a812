#include "sandbox-service/SelfSignedCertificate.h"

#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// The deleter type is a captureless lambda that calls Free, so the pointer carries no deleter
// state.
template <typename T, void (*Free)(T *)>
using Owned = std::unique_ptr<T, decltype([](T *p) { Free(p); })>;

bool fail(QString *error, const QString &what)
{
    if (error)
        *error = what + QStringLiteral(": ") + QString::fromLatin1(ERR_reason_error_string(ERR_get_error()));
    return false;
}

bool addExtension(X509 *certificate, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Subject and issuer are the same certificate, since it signs itself; -1 in X509_add_ext
    // appends the extension at the end.
    X509V3_set_ctx(&ctx, certificate, certificate, nullptr, nullptr, 0);
    Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

bool writePem(const QString &path, const std::function<int(BIO *)> &write)
{
    Owned<BIO, BIO_free_all> bio(BIO_new_file(QFile::encodeName(path).constData(), "w"));
    return bio && write(bio.get()) == 1;
}

} // namespace

bool SelfSignedCertificate::write(const QString &certificatePath, const QString &privateKeyPath, KeyType type,
                                  QString *error)
{
    Owned<EVP_PKEY, EVP_PKEY_free> key(type == KeyType::Rsa2048
                                           ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048))
                                           : EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key)
        return fail(error, QStringLiteral("key generation failed"));

    Owned<X509, X509_free> certificate(X509_new());
    X509 *x = certificate.get();
    // Random serial from 1 up to but not including 0x7fffffff, so it is always positive.
    const long serial = long(QRandomGenerator::system()->bounded(1, 0x7fffffff));
    // 315,360,000 seconds, counting no leap days.
    const long tenYears = 10L * 365 * 24 * 3600;
    X509_NAME *name = X509_get_subject_name(x);
    // Version value 2 means an X.509 v3 certificate, which the extensions need. notBefore is set
    // one hour back, so a client whose clock runs up to an hour behind still accepts it. The
    // issuer name is the subject name just built.
    const bool built = X509_set_version(x, 2) == 1 && ASN1_INTEGER_set(X509_get_serialNumber(x), serial) == 1
                       && X509_gmtime_adj(X509_getm_notBefore(x), -3600)
                       && X509_gmtime_adj(X509_getm_notAfter(x), tenYears) && X509_set_pubkey(x, key.get()) == 1
                       && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                                     reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0)
                              == 1
                       && X509_set_issuer_name(x, name) == 1 && addExtension(x, NID_subject_alt_name, "IP:127.0.0.1")
                       && addExtension(x, NID_basic_constraints, "critical,CA:FALSE")
                       && X509_sign(x, key.get(), EVP_sha256()) > 0;
    if (!built)
        return fail(error, QStringLiteral("certificate could not be built"));

    // The key file is the owner's alone before the key goes in.
    QFile keyFile(privateKeyPath);
    if (!keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !keyFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return fail(error, QStringLiteral("cannot create ") + privateKeyPath);
    // Closed at once because writePem reopens the path through a BIO. That truncates the existing
    // file and keeps its owner-only mode.
    keyFile.close();
    if (!writePem(privateKeyPath, [&](BIO *bio) {
            // The key is written unencrypted, with no cipher and no passphrase.
            return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        }))
        return fail(error, QStringLiteral("cannot write ") + privateKeyPath);
    if (!writePem(certificatePath, [&](BIO *bio) { return PEM_write_bio_X509(bio, x); }))
        return fail(error, QStringLiteral("cannot write ") + certificatePath);
    return true;
}
