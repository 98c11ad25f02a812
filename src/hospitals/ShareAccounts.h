#pragma once

#include <QJsonValue>
#include <QString>

// The share accounts of a 100225 answer (`accountInfo`): whether WeChat
// (code 0) and QQ (code 1) are configured, and the id of the last entry of
// each. Other codes count for neither.
class ShareAccounts
{
public:
    static ShareAccounts fromAnswer(const QJsonValue &accountInfo);

    bool hasWeChat = false;
    bool hasQQ = false;
    QString weChatId;
    QString qqId;
};
