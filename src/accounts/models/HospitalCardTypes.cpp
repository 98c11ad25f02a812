/*
 * Builds one hospital's entry from its name, read as text, and its cardList value, read by
 * ServiceRows::read as CardTypeRow rows.
 */
#include "accounts/models/HospitalCardTypes.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

HospitalCardTypes HospitalCardTypes::from(const QJsonObject &hospital)
{
    return {ServiceValue::text(hospital.value(u"hosName")),
            ServiceRows::read<CardTypeRow>(hospital.value(u"cardList"))};
}
