/*
 * Reads the accountInfo array of a share answer into flags and ids. Each entry's shareTargetCode
 * selects WeChat (0) or QQ (1), and a later entry with the same code overwrites the earlier id. A
 * value that is not an array gives no entries, so both flags stay false.
 */
#include "hospitals/ShareAccounts.h"

#include "platform/json/ServiceValue.h"
#include "platform/json/IntegerValue.h"

#include <QJsonArray>
#include <QJsonObject>

ShareAccounts ShareAccounts::fromAnswer(const QJsonValue &accountInfo)
{
    ShareAccounts accounts;
    for (const QJsonValue &entry : accountInfo.toArray()) {
        const QJsonObject account = entry.toObject();
        const QJsonValue code = account.value(QStringLiteral("shareTargetCode"));
        // A missing code is no code at all, not 0.
        if (code.isUndefined() || code.isNull() || (code.isString() && code.toString().trimmed().isEmpty()))
            continue;
        // Trimmed, so an id made only of spaces becomes empty.
        const QString id = ServiceValue::text(account.value(QStringLiteral("shareId"))).trimmed();
        switch (IntegerValue::of(code)) {
        case 0:
            accounts.hasWeChat = true;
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
