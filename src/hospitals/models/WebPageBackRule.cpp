/*
 * Compares the shown address with the start address, both normalised, to choose whether back stays
 * inside the page or closes the screen.
 */
#include "hospitals/models/WebPageBackRule.h"

namespace {

QUrl webPageBackComparable(const QUrl &url)
{
    return url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
}

} // namespace

bool WebPageBackRule::isStartPage(const QUrl &current, const QString &startAddress)
{
    const QString start = startAddress.trimmed();
    // An unknown address on either side counts as the start page, so back closes the screen.
    if (current.isEmpty() || start.isEmpty())
        return true;
    return webPageBackComparable(current) == webPageBackComparable(QUrl(start));
}

bool WebPageBackRule::goesBackInPage(const QUrl &current, const QString &startAddress)
{
    return !isStartPage(current, startAddress);
}

bool WebPageBackRule::detailGoesBackInPage(const QUrl &current)
{
    return current.toString().contains(QLatin1String("NewsDetails"));
}
