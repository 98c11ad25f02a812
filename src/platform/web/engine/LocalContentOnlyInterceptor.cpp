/*
 * Decides, for each request the engine makes, whether it may go ahead. Addresses that carry their
 * own content always pass. Web images and style sheets pass only when the flag given at
 * construction is set, and every other request is blocked and counted. allows is static and
 * depends only on its arguments, so it can be checked without an engine request. interceptRequest
 * feeds it the request's address, its resource type and the stored flag.
 */
#include "LocalContentOnlyInterceptor.h"

#include <QUrl>

LocalContentOnlyInterceptor::LocalContentOnlyInterceptor(bool webImages, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent), m_webImages(webImages)
{ }

bool LocalContentOnlyInterceptor::isLocalContent(const QUrl &url)
{
    // The scheme is lowered first, so "DATA:" and "data:" are treated alike.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("data") || scheme == QLatin1String("about") || scheme == QLatin1String("blob");
}

bool LocalContentOnlyInterceptor::allows(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type, bool webImages)
{
    if (isLocalContent(url))
        return true;
    if (!webImages)
        return false;
    const QString scheme = url.scheme().toLower();
    // An http or https address with an empty host is refused even for an image.
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    // A hospital's text shows its pictures in its own look; its pages, frames
    // and scripts stay out.
    return web
           && (type == QWebEngineUrlRequestInfo::ResourceTypeImage
               || type == QWebEngineUrlRequestInfo::ResourceTypeStylesheet);
}

void LocalContentOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (allows(info.requestUrl(), info.resourceType(), m_webImages))
        return;
    // Each refused request adds one to the count that blockedCount reports; nothing resets it.
    ++m_blocked;
    info.block(true);
}
