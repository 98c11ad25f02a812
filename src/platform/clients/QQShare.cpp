/*
 * Keeps a replaceable process-wide QQShare instance and derives the callback scheme from the
 * registered app id; this local interface never sends anything.
 */
#include "platform/clients/QQShare.h"

namespace {
QQShare *&qqReplacement()
{
    static QQShare *share = nullptr;
    return share;
}
}

QQShare &QQShare::shared()
{
    static QQShare local;
    return qqReplacement() ? *qqReplacement() : local;
}

void QQShare::setShared(QQShare *share)
{
    qqReplacement() = share;
}

// Example: app id 123 gives the scheme tencent123; an empty id gives an empty scheme, which
// handleOpenURL then rejects.
QString QQShare::urlScheme() const
{
    return m_appId.isEmpty() ? QString() : QStringLiteral("tencent") + m_appId;
}

bool QQShare::sendNews(const NewsMessage &message)
{
    Q_UNUSED(message);
    return false; // no QQ client to hand it to
}

bool QQShare::handleOpenURL(const QUrl &url)
{
    const QString scheme = urlScheme();
    return !scheme.isEmpty() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0;
}
