#include "registration/models/SingleRegistration.h"

#include "models/MoneyText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"
#include "platform/json/ServiceWords.h"
#include "platform/json/StateValue.h"

std::optional<SingleRegistration> SingleRegistration::from(const QJsonValue &answer, const AskedRecord &asked)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    // What the screen shows of an order is its state, its kind (a booking or
    // a registration: the state's words and the buttons follow it) and its
    // fee: without them, or of another order, the answer says nothing of the
    // one asked.
    if (!object || !asked.isNamedBy(object->value(u"orderId")) || !StateValue::of(object->value(u"orderStatus"))
        || !StateValue::of(object->value(u"registerType")) || !MoneyText::isAmount(object->value(u"fee")))
        return std::nullopt;
    std::optional<SingleRegistration> record = JsonModelMapper::fromJson<SingleRegistration>(QJsonValue(*object));
    if (record) {
        // The order detail shows them as the hospital's words.
        record->hisResult = ServiceWords::clean(record->hisResult);
        record->clinicNotice = ServiceWords::clean(record->clinicNotice);
    }
    return record;
}

std::optional<int> SingleRegistration::state() const
{
    return StateValue::of(QStringView(orderStatus));
}
