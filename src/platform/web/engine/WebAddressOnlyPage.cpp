#include "WebAddressOnlyPage.h"

bool WebAddressOnlyPage::allows(const QUrl &url, NavigationType type, bool isMainFrame)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return true;
    const bool local = scheme == QLatin1String("data") || scheme == QLatin1String("about");
    // Frames inside a page stay inside it; the main frame shows a text or a
    // blank page only when the app itself loads one.
    return local && (!isMainFrame || type == NavigationTypeTyped);
}

bool WebAddressOnlyPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (m_linkHandler && isMainFrame && type == NavigationTypeLinkClicked) {
        m_linkHandler(url);
        return false;
    }
    return allows(url, type, isMainFrame);
}
