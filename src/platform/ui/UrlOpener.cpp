/*
 * Decides which addresses may leave the program and passes the accepted ones on: web addresses as
 * WebAddress judges them, and tel addresses made only of dial characters. openURL checks with
 * canOpenURL first, then gives the address to the test handler when one is set, else to
 * QDesktopServices.
 */
#include "platform/ui/UrlOpener.h"

#include "platform/foundation/WebAddress.h"

#include <QDesktopServices>
#include <algorithm>

namespace {
// One handler for the whole program, empty on first use; an empty std::function tests false, so
// openURL falls back to the desktop.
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
    // The scheme is compared in lower case, so TEL: is treated like tel:.
    if (url.scheme().toLower() == QLatin1String("tel")) {
        // What a dialler takes and nothing else: no path, host, query or other text.
        const QString number = url.path(QUrl::FullyDecoded);
        return !url.hasQuery() && !url.hasFragment() && url.host().isEmpty() && !number.isEmpty()
               && std::all_of(number.cbegin(), number.cend(), [](QChar c) {
                      return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("+-*#,;").contains(c);
                  });
    }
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
