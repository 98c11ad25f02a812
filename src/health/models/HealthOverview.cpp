#include "health/models/HealthOverview.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"

#include <algorithm>

QStringList HealthOverview::sectionTitles()
{
    return {basicTitle(), allergyTitle(), pastTitle(), chronicTitle(), drugTitle()};
}

HealthOverview::HealthOverview(const QJsonObject &data)
    : m_raw(data), m_model(JsonModelMapper::fromJson<MyHealthEntity>(data))
{
    m_allergies = sortedByIdDescending(data.value(QStringLiteral("allergicHistoryList")).toArray());
    m_past = sortedByIdDescending(data.value(QStringLiteral("pastHistoryList")).toArray());
    // One row per disease; an entry without a name has nothing to show.
    for (const QJsonValue &entry : data.value(QStringLiteral("slowHistoryList")).toArray()) {
        const QString name = ServiceValue::text(entry.toObject().value(QStringLiteral("slowHistoryName")));
        if (!name.isEmpty() && !m_chronicNames.contains(name))
            m_chronicNames << name;
    }
    m_drugs = data.value(QStringLiteral("recentDrugList")).toArray();
}

QJsonArray HealthOverview::sortedByIdDescending(const QJsonArray &entries)
{
    QList<QJsonValue> list(entries.begin(), entries.end());
    std::stable_sort(list.begin(), list.end(), [](const QJsonValue &a, const QJsonValue &b) {
        return IntegerValue::of64(a.toObject().value(QStringLiteral("id")))
               > IntegerValue::of64(b.toObject().value(QStringLiteral("id")));
    });
    QJsonArray out;
    for (const QJsonValue &value : list)
        out.append(value);
    return out;
}

QMap<QString, QString> HealthOverview::basicInfo() const
{
    if (!m_model)
        return {};
    return {{QStringLiteral("血型"), m_model->bloodType()},
            {QStringLiteral("RH"), m_model->bloodTypeRH()},
            {QStringLiteral("体重"), m_model->weight()},
            {QStringLiteral("身高"), m_model->height()}};
}

int HealthOverview::rowCount(const QString &title) const
{
    if (title == chronicTitle())
        return m_chronicNames.isEmpty() ? 2 : int(m_chronicNames.size()) + 1;
    if (title == drugTitle())
        return m_drugs.isEmpty() ? 2 : int(std::min<qsizetype>(m_drugs.size(), 3)) + 1;
    return 2;
}

QString HealthOverview::headText(const QString &title)
{
    return title == drugTitle() ? QStringLiteral("近期药物(3个月内)") : title;
}

QString HealthOverview::rowText(const QString &title, int row) const
{
    if (title == allergyTitle()) {
        if (m_allergies.isEmpty())
            return QStringLiteral("暂无过敏史记录");
        QStringList names;
        for (int i = 0; i < std::min<qsizetype>(m_allergies.size(), 3); ++i)
            names << ServiceValue::text(m_allergies.at(i).toObject().value(QStringLiteral("anaphylactogenName")));
        return QStringLiteral("过敏源 : ") + names.join(u',');
    }
    if (title == pastTitle()) {
        if (m_past.isEmpty())
            return QStringLiteral("暂无既往史记录");
        return ServiceValue::text(m_past.first().toObject().value(QStringLiteral("pastHistoryName")));
    }
    if (title == chronicTitle()) {
        if (m_chronicNames.isEmpty())
            return QStringLiteral("暂无慢病史记录");
        return m_chronicNames.value(row - 1);
    }
    if (title == drugTitle()) {
        if (m_drugs.isEmpty())
            return QStringLiteral("暂无近期药物记录");
        return ServiceValue::text(m_drugs.at(row - 1).toObject().value(QStringLiteral("drugName")));
    }
    return QString();
}

bool HealthOverview::rowHasPicture(const QString &title, int row) const
{
    Q_UNUSED(row);
    if (title == allergyTitle())
        return !m_allergies.isEmpty();
    if (title == pastTitle())
        return !m_past.isEmpty();
    if (title == chronicTitle())
        return !m_chronicNames.isEmpty();
    return false;
}
