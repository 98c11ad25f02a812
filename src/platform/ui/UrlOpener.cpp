#include "platform/ui/UrlOpener.h"

#include "platform/foundation/WebAddress.h"

#include <QDesktopServices>

namespace {
UrlOpener::Handler &handler()
{
    static UrlOpener::Handler h;
    return h;
}
}

bool UrlOpener::canOpenURL(const QUrl &url)
{
    if (!url.isValid())
        return false;
    if (WebAddress::isWebAddress(url))
        return true;
    if (url.scheme().toLower() == QLatin1String("tel"))
        return !url.path().trimmed().isEmpty();
    return false;
}

bool UrlOpener::openURL(const QUrl &url)
{
    if (!canOpenURL(url))
        return false;
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandlerForTesting(Handler h)
{
    handler() = std::move(h);
}
