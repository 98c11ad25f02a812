/*
 * Builds the payment page addresses from a base read from the configuration. The base plus a page
 * name must read as an https address with no query or fragment; the order id and a fixed joinType
 * then go into its query.
 */
#include "common/PayAddress.h"

#include "core/KQConfigure.h"
#include "platform/foundation/WebAddress.h"

namespace {
const QString kPayBaseCode = QStringLiteral("KQVIA_PAYFOR_URL");
} // namespace

QString PayAddress::base()
{
    return KQConfigure::configure(kPayBaseCode);
}

QUrl PayAddress::page(const QString &base, const QString &name, const QString &orderId)
{
    const QUrl url = WebAddress::fromServiceText(base + name);
    // Any other address gives an empty result. For example, an http base, or one ending in "?x=1",
    // makes every page empty.
    if (url.isEmpty() || url.scheme() != QLatin1String("https") || url.hasQuery() || url.hasFragment())
        return QUrl();
    return WebAddress::withQuery(
        url, {{QStringLiteral("orderId"), orderId}, {QStringLiteral("joinType"), QStringLiteral("1")}});
}

QUrl PayAddress::registration(const QString &base, const QString &orderId)
{
    return page(base, QStringLiteral("payBank.do"), orderId);
}

QUrl PayAddress::charge(const QString &base, const QString &platOrderId)
{
    return page(base, QStringLiteral("clinicalPay.do"), platOrderId);
}

QUrl PayAddress::checkup(const QString &base, const QString &platCheckupId)
{
    return page(base, QStringLiteral("checkUpPay.do"), platCheckupId);
}
