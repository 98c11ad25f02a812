/*
 * Folds the account list into WeChat and QQ flags plus ids trimmed of surrounding whitespace.
 */
#include "hospitals/models/ShareAccounts.h"

ShareAccounts ShareAccounts::fromAccounts(const QList<ShareAccount> &accountInfo)
{
    ShareAccounts accounts;
    for (const ShareAccount &account : accountInfo) {
        if (!account.shareTargetCode)
            continue;
        const QString id = account.shareId.trimmed();
        switch (*account.shareTargetCode) {
        case 0:
            accounts.hasWeChat = true;
            // A later entry with the same code overwrites the id: code-0 entries "a" then " b "
            // leave weChatId "b".
            accounts.weChatId = id;
            break;
        case 1:
            accounts.hasQQ = true;
            accounts.qqId = id;
            break;
        default:
            break;
        }
    }
    return accounts;
}
