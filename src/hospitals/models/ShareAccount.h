#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// One share account of the share information (100225, `accountInfo`).
struct ShareAccount
{
    // 0 WeChat, 1 QQ; none when the code is absent, null or blank, which is no code at all.
    std::optional<int> shareTargetCode;
    QString shareId; // the interface's application id

    static ShareAccount from(const QJsonObject &entry);

    bool operator==(const ShareAccount &) const = default;
};
