#include "messages/models/StoredEvaluation.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <QJsonObject>

namespace {

// A text or a number; nothing for no value or any other kind.
std::optional<QString> levelText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    const QString number = ServiceValue::numberText(value);
    if (number.isEmpty())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<StoredEvaluation> StoredEvaluation::from(const QJsonValue &answer)
{
    if (answer.isNull() || answer.isUndefined())
        return StoredEvaluation{}; // not rated
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    StoredEvaluation stored;
    if (object)
        stored.rateVisit = levelText(object->value(u"rateVisit"));
    // An evaluation without its level says nothing: "not rated" is no data.
    if (!stored.rateVisit)
        return std::nullopt;
    stored.rateInfoList = ServiceRows::read(object->value(u"rateInfoList"), [](const QJsonObject &entry) {
        return IntegerValue::of(entry.value(u"rateUnsatisfy"));
    });
    stored.otherSuggestions = ServiceValue::text(object->value(u"otherSuggestions"));
    stored.satisfyDoc = ServiceValue::text(object->value(u"satisfyDoc"));
    stored.unsatisfyDoc = ServiceValue::text(object->value(u"unsatisfyDoc"));
    return stored;
}
