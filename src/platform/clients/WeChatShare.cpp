/*
 * Keeps a replaceable process-wide WeChatShare instance and derives the callback scheme from the
 * registered app id; this local interface never sends anything.
 */
#include "platform/clients/WeChatShare.h"

namespace {
WeChatShare *&weChatReplacement()
{
    static WeChatShare *share = nullptr;
    return share;
}
}

WeChatShare &WeChatShare::shared()
{
    static WeChatShare local;
    return weChatReplacement() ? *weChatReplacement() : local;
}

void WeChatShare::setShared(WeChatShare *share)
{
    weChatReplacement() = share;
}

QString WeChatShare::urlScheme() const
{
    if (m_appId.isEmpty())
        return QString();
    // Example: wx1234 stays wx1234 and WX1234 stays as given, while a bare 1234 becomes wx1234.
    if (m_appId.startsWith(QLatin1String("wx"), Qt::CaseInsensitive))
        return m_appId;
    return QStringLiteral("wx") + m_appId;
}

bool WeChatShare::sendWebPage(const WebPageMessage &message, Scene scene)
{
    Q_UNUSED(message);
    Q_UNUSED(scene);
    return false; // no WeChat client to hand it to
}

bool WeChatShare::handleOpenURL(const QUrl &url)
{
    const QString scheme = urlScheme();
    // The scheme comparison ignores case, so a callback with scheme WX1234 is accepted for the
    // scheme wx1234.
    return !scheme.isEmpty() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0;
}
