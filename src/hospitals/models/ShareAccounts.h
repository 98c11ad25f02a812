#pragma once

#include "hospitals/models/ShareAccount.h"

#include <QList>
#include <QString>

// The share accounts of the share information: whether WeChat (code 0) and
// QQ (code 1) are configured, and the id of the last entry of each. Other
// codes, and entries without a code, count for neither.
class ShareAccounts
{
public:
    static ShareAccounts fromAccounts(const QList<ShareAccount> &accountInfo);

    bool hasWeChat = false;
    bool hasQQ = false;
    QString weChatId;
    QString qqId;
};
