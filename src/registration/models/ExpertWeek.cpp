#include "registration/models/ExpertWeek.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QList<QJsonObject> weekRecords(const QJsonValue &value)
{
    QList<QJsonObject> records;
    for (const QJsonValue &entry : value.toArray())
        records.append(entry.toObject());
    return records;
}

} // namespace

std::optional<ExpertWeek> ExpertWeek::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    ExpertWeek week;
    for (const QJsonObject &day : weekRecords(object->value(u"list"))) {
        Day readDay{ServiceValue::text(day.value(u"weekNum")), {}};
        const QList<QJsonObject> groups = weekRecords(day.value(u"list"));
        // A first group without keys stands for a day without groups.
        if (!groups.isEmpty() && !groups.first().isEmpty()) {
            for (const QJsonObject &group : groups) {
                Group readGroup{ServiceValue::text(group.value(u"deptName")), {}};
                for (const QJsonObject &entry : weekRecords(group.value(u"list")))
                    readGroup.list.append({JsonModelMapper::fromJson<DocInfoModel>(entry).value_or(DocInfoModel()),
                                           ServiceValue::text(entry.value(u"ampm"))});
                readDay.list.append(readGroup);
            }
        }
        week.list.append(readDay);
    }
    return week;
}
