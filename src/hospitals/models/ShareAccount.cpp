/*
 * Reads one share account: the id as text, and the target code as an integer only when one is
 * present.
 */
#include "hospitals/models/ShareAccount.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

ShareAccount ShareAccount::from(const QJsonObject &entry)
{
    ShareAccount account;
    const QJsonValue code = entry.value(u"shareTargetCode");
    // An undefined, null or whitespace-only code leaves shareTargetCode empty instead of passing
    // through IntegerValue::of.
    if (!code.isUndefined() && !code.isNull() && !(code.isString() && code.toString().trimmed().isEmpty()))
        account.shareTargetCode = IntegerValue::of(code);
    account.shareId = ServiceValue::text(entry.value(u"shareId"));
    return account;
}
