#include "health/models/HistoryList.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

#include <algorithm>

HistoryList::Kind HistoryList::kindOf(const QString &title)
{
    if (title == QStringLiteral("过敏史"))
        return Kind::Allergy;
    if (title == QStringLiteral("既往史"))
        return Kind::Past;
    if (title == QStringLiteral("慢病史"))
        return Kind::Chronic;
    if (title == QStringLiteral("近期药物"))
        return Kind::Drug;
    return Kind::Unknown;
}

int HistoryList::fromTag(Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return 1;
    case Kind::Past:
        return 2;
    case Kind::Chronic:
        return 3;
    default:
        return 0;
    }
}

QString HistoryList::loadCode(Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return QStringLiteral("101501");
    case Kind::Past:
        return QStringLiteral("101505");
    case Kind::Chronic:
        return QStringLiteral("101509");
    default:
        return QString();
    }
}

QString HistoryList::deleteCode(Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return QStringLiteral("101504");
    case Kind::Past:
        return QStringLiteral("101508");
    case Kind::Chronic:
        return QStringLiteral("101512");
    default:
        return QString();
    }
}

QString HistoryList::dateKey(Kind kind)
{
    return kind == Kind::Past ? QStringLiteral("diagnosesDate") : QStringLiteral("recordTime");
}

QString HistoryList::nameKey(Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return QStringLiteral("anaphylactogenName");
    case Kind::Drug:
        return QStringLiteral("drugName");
    default:
        return QStringLiteral("diseaseName");
    }
}

QString HistoryList::descriptionKey(Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return QStringLiteral("symptom");
    case Kind::Past:
        return QStringLiteral("treatment");
    default:
        return QStringLiteral("description");
    }
}

QList<QJsonObject> HistoryList::sorted(const QJsonArray &entries, Kind kind)
{
    QList<QJsonObject> out;
    for (const QJsonValue &value : entries)
        out << value.toObject();
    const QString key = dateKey(kind);
    std::stable_sort(out.begin(), out.end(), [&key](const QJsonObject &a, const QJsonObject &b) {
        const QString da = ServiceValue::text(a.value(key));
        const QString db = ServiceValue::text(b.value(key));
        if (da != db)
            return da > db;
        return IntegerValue::of64(a.value(QStringLiteral("id"))) > IntegerValue::of64(b.value(QStringLiteral("id")));
    });
    return out;
}

QList<QJsonObject> HistoryList::ofDisease(const QJsonArray &entries, const QString &diseaseName)
{
    QList<QJsonObject> out;
    for (const QJsonObject &entry : sorted(entries, Kind::Chronic)) {
        if (ServiceValue::text(entry.value(QStringLiteral("diseaseName"))) == diseaseName)
            out << entry;
    }
    return out;
}

QString HistoryList::dateText(const QJsonObject &entry, Kind kind)
{
    const QString value = ServiceValue::text(entry.value(dateKey(kind)));
    return value.isEmpty() ? QStringLiteral("暂无时间") : value;
}

QString HistoryList::nameText(const QJsonObject &entry, Kind kind)
{
    return ServiceValue::text(entry.value(nameKey(kind)));
}

QString HistoryList::sourceText(const QJsonObject &entry)
{
    const QString value = ServiceValue::text(entry.value(QStringLiteral("recordSource")));
    return value.isEmpty() ? QStringLiteral("暂无来源信息") : value;
}

QString HistoryList::descriptionText(const QJsonObject &entry, Kind kind)
{
    const QString value = ServiceValue::text(entry.value(descriptionKey(kind)));
    return value.isEmpty() ? QStringLiteral("暂无描述") : value;
}

bool HistoryList::maySwipe(const QJsonObject &entry)
{
    return ServiceValue::text(entry.value(QStringLiteral("recordSource"))) == QStringLiteral("个人");
}
