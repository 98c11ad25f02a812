#include "LocalContentOnlyInterceptor.h"

#include <QUrl>
#include <QWebEngineUrlRequestInfo>

LocalContentOnlyInterceptor::LocalContentOnlyInterceptor(QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

bool LocalContentOnlyInterceptor::isLocalContent(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("data") || scheme == QLatin1String("about") || scheme == QLatin1String("blob");
}

void LocalContentOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (isLocalContent(info.requestUrl()))
        return;
    ++m_blocked;
    info.block(true);
}
