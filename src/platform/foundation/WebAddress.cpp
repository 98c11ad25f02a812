/*
 * Checks and builds http and https addresses. isWebAddress is the single gate: fromServiceText
 * passes parsed text through it, and sameOrigin requires both addresses to pass it before
 * comparing them. withQuery appends encoded items to a copy of the base address.
 */
#include "platform/foundation/WebAddress.h"

#include <QUrlQuery>

namespace WebAddress {

bool isWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QUrl fromServiceText(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    return isWebAddress(url) ? url : QUrl();
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    if (!isWebAddress(a) || !isWebAddress(b))
        return false;
    const auto port = [](const QUrl &url) {
        // The written port, or else 443 for https and 80 for any other scheme, so an https address
        // with no port and one with port 443 compare equal.
        return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

QUrl withQuery(const QUrl &base, const QueryItems &items)
{
    QUrlQuery query(base);
    for (const auto &item : items) {
        // toPercentEncoding yields only ASCII bytes, so reading them with fromLatin1 loses
        // nothing.
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                           QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    }
    QUrl url(base);
    url.setQuery(query);
    return url;
}

} // namespace WebAddress
