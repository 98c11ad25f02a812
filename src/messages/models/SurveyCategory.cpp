/*
 * Reads one entry of a survey's categories list, including its nested questions, into a
 * SurveyCategory.
 */
#include "messages/models/SurveyCategory.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

SurveyCategory SurveyCategory::from(const QJsonObject &entry)
{
    SurveyCategory read;
    // Any nonzero integer reading counts as a category.
    read.isCategory = IntegerValue::of(entry.value(u"isCategory")) != 0;
    read.content = ServiceValue::text(entry.value(u"content"));
    // toObject of a missing or non-object value gives an empty object, so the question then holds
    // only its defaults.
    read.question = SurveyQuestion::from(entry.value(u"question").toObject());
    read.categories = ServiceRows::read(entry.value(u"categories"), [](const QJsonObject &inner) {
        return SurveyQuestion::from(inner.value(u"question").toObject());
    });
    return read;
}
