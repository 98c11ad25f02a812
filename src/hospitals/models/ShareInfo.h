#pragma once

#include "hospitals/models/ShareAccount.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// What the share page shares and under which accounts (100225).
struct ShareInfo
{
    QString downloadUrl;  // in the QR code, and the shared page
    QString shareContent; // the title of a WeChat chat or QQ message
    QString shareSubject; // the description, and the WeChat timeline's title
    QString shareUrl;     // the share picture
    QList<ShareAccount> accountInfo;

    // No data is nothing to share; an answer that is no object is refused.
    static std::optional<ShareInfo> from(const QJsonValue &answer);

    bool operator==(const ShareInfo &) const = default;
};
