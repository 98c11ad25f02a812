/*
 * Reads one answers entry; both fields pass through ServiceValue::text.
 */
#include "messages/models/SurveyOption.h"

#include "platform/json/ServiceValue.h"

SurveyOption SurveyOption::from(const QJsonObject &entry)
{
    return SurveyOption{ServiceValue::text(entry.value(u"answerId")), ServiceValue::text(entry.value(u"content"))};
}
