#include "payments/models/ChargeDetail.h"

#include "models/MoneyText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"
#include "platform/json/StateValue.h"

std::optional<ChargeDetail> ChargeDetail::from(const QJsonValue &answer, const AskedRecord &asked)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // What the screens show of a charge and the pay desk acts on is its state
    // and its total: without them the answer says nothing of the charge, and
    // with another total than its row's it is another charge.
    const std::optional<int> payState = StateValue::of(object->value(u"payState"));
    const std::optional<QString> totalCost = MoneyText::amount(object->value(u"totalCost"));
    if (!payState || !totalCost || totalCost != MoneyText::amount(asked.handedOver(u"totalCost")))
        return std::nullopt;
    auto text = [&object](const char16_t *key) { return ServiceValue::text(object->value(QStringView(key))); };
    ChargeDetail detail;
    detail.payState = *payState;
    detail.totalCost = *totalCost;
    detail.patName = text(u"patName");
    detail.cardNumber = text(u"cardNumber");
    detail.cardTypeName = text(u"cardTypeName");
    detail.createTime = text(u"createTime");
    detail.costList = ServiceRows::read<ChargeItem>(object->value(u"costList"));
    detail.transactNo = text(u"transactNo");
    detail.invoiceNum = text(u"invoiceNum");
    detail.age = text(u"age");
    detail.qrValue = text(u"qrValue");
    detail.extend = object->value(u"extend").toArray();
    return detail;
}
