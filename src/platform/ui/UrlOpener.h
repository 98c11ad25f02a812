#pragma once

#include <QUrl>
#include <functional>

// Hands addresses to the desktop: web pages (http, https) and phone numbers
// (tel) only. Any other address (javascript:, file:, custom app schemes) is
// refused, so nothing from the service can start a local program or file.
class UrlOpener
{
public:
    using Handler = std::function<bool(const QUrl &url)>;

    static bool canOpenURL(const QUrl &url);
    // False when refused or when the desktop could not open it.
    static bool openURL(const QUrl &url);

    // Tests take the addresses instead of the desktop; an empty handler restores it.
    static void setHandlerForTesting(Handler handler);
};
