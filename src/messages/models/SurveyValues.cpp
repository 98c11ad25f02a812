/*
 * Reads a question's values object into six texts, each passed through ServiceValue::text.
 */
#include "messages/models/SurveyValues.h"

#include "platform/json/ServiceValue.h"

SurveyValues SurveyValues::from(const QJsonObject &values)
{
    const auto text = [&values](QStringView key) { return ServiceValue::text(values.value(key)); };
    // The brace list is positional, so it must follow the struct's field order.
    return SurveyValues{text(u"choice_id"),   text(u"choice_ids"),   text(u"other_id"),
                        text(u"other_value"), text(u"choice_value"), text(u"choice_values")};
}
