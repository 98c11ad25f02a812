#include "messages/models/SurveyCategory.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>

SurveyCategory SurveyCategory::from(const QJsonObject &entry)
{
    SurveyCategory read;
    read.isCategory = IntegerValue::of(entry.value(u"isCategory")) != 0;
    read.content = ServiceValue::text(entry.value(u"content"));
    read.question = SurveyQuestion::from(entry.value(u"question").toObject());
    for (const QJsonValue &inner : entry.value(u"categories").toArray())
        read.categories << SurveyQuestion::from(inner.toObject().value(u"question").toObject());
    return read;
}
