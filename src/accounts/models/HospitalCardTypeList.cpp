/*
 * Reads the card types hospital by hospital. An answer that is not an object gives no value;
 * otherwise its hosCardList value is read by ServiceRows::read as HospitalCardTypes rows.
 */
#include "accounts/models/HospitalCardTypeList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<HospitalCardTypeList> HospitalCardTypeList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return HospitalCardTypeList{ServiceRows::read<HospitalCardTypes>(object->value(u"hosCardList"))};
}
