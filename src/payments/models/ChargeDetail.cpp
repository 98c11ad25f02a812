#include "payments/models/ChargeDetail.h"

#include "models/MoneyText.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ChargeDetail> ChargeDetail::from(const QJsonValue &answer, const AskedRecord &)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    // What the screens show of a charge and the pay desk acts on is its state
    // and its total: without them the answer says nothing of the charge.
    if (!object || ServiceValue::text(object->value(u"payState")).trimmed().isEmpty()
        || !MoneyText::isAmount(object->value(u"totalCost")))
        return std::nullopt;
    auto text = [&object](const char16_t *key) { return ServiceValue::text(object->value(QStringView(key))); };
    ChargeDetail detail;
    detail.payState = text(u"payState");
    detail.totalCost = text(u"totalCost");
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
