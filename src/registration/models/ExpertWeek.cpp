#include "registration/models/ExpertWeek.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ExpertWeek> ExpertWeek::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"list"});
    if (!rows)
        return std::nullopt;
    const auto entry = [](const QJsonObject &record) -> std::optional<Entry> {
        std::optional<DocInfoModel> doctor = JsonModelMapper::fromObject<DocInfoModel>(record);
        if (!doctor)
            return std::nullopt;
        return Entry{std::move(*doctor), ServiceValue::text(record.value(u"ampm"))};
    };
    const auto group = [&entry](const QJsonObject &record) {
        return Group{ServiceValue::text(record.value(u"deptName")), ServiceRows::read(record.value(u"list"), entry)};
    };
    return ExpertWeek{ServiceRows::read(*rows, [&group](const QJsonObject &day) {
        const QList<QJsonObject> groups = ServiceRows::objects(day.value(u"list"));
        // A first group without keys stands for a day without groups.
        if (groups.isEmpty() || groups.first().isEmpty())
            return Day{ServiceValue::text(day.value(u"weekNum")), {}};
        return Day{ServiceValue::text(day.value(u"weekNum")), ServiceRows::read(day.value(u"list"), group)};
    })};
}
