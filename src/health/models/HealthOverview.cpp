/*
 * Turns one health overview answer into the model and four lists, then answers the health tab's
 * questions about each section by its title text. from refuses an answer that ServiceValue finds
 * no object in. The model is decoded separately, so the lists are filled even when it fails.
 * Allergies and past illnesses are ordered by id, highest first, chronic names are de-duplicated,
 * and drugs keep the order they were sent in. rowCount counts the head row, and an empty list
 * still has two rows: the head and a placeholder.
 */
#include "health/models/HealthOverview.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <QJsonObject>

#include <algorithm>

QStringList HealthOverview::sectionTitles()
{
    return {basicTitle(), allergyTitle(), pastTitle(), chronicTitle(), drugTitle()};
}

namespace {

// The entries of a list, highest id first (an id as the service sends it,
// text or number).
QList<QJsonObject> newestFirst(const QJsonValue &list)
{
    QList<QJsonObject> out = ServiceRows::objects(list);
    // The sort is stable and compares 64-bit integers, so text and number ids order alike: ids
    // "3", 10 and "7" give 10, 7, 3, and equal ids keep the service's order.
    std::stable_sort(out.begin(), out.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return IntegerValue::of64(a.value(u"id")) > IntegerValue::of64(b.value(u"id"));
    });
    return out;
}

QString text(const QJsonObject &entry, QStringView key)
{
    return ServiceValue::text(entry.value(key));
}

} // namespace

std::optional<HealthOverview> HealthOverview::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> data = ServiceValue::object(answer);
    if (!data)
        return std::nullopt;
    HealthOverview out;
    // The indicators come from the model alone; the lists do not wait for it.
    out.m_model = JsonModelMapper::fromJson<MyHealthEntity>(*data);
    for (const QJsonObject &entry : newestFirst(data->value(u"allergicHistoryList"))) {
        AllergicEntity allergy;
        allergy.id = IntegerValue::of(entry.value(u"id"));
        allergy.anaphylactogenCode = text(entry, u"anaphylactogenCode");
        allergy.anaphylactogenName = text(entry, u"anaphylactogenName");
        out.m_allergies << allergy;
    }
    for (const QJsonObject &entry : newestFirst(data->value(u"pastHistoryList"))) {
        PastEntity past;
        past.id = IntegerValue::of(entry.value(u"id"));
        past.pastHistoryCode = text(entry, u"pastHistoryCode");
        past.pastHistoryName = text(entry, u"pastHistoryName");
        out.m_past << past;
    }
    // One row per disease; an entry without a name has nothing to show.
    for (const QJsonObject &entry : ServiceRows::objects(data->value(u"slowHistoryList"))) {
        const QString name = text(entry, u"slowHistoryName");
        if (!name.isEmpty() && !out.m_chronicNames.contains(name))
            out.m_chronicNames << name;
    }
    out.m_drugs = ServiceRows::read(data->value(u"recentDrugList"), [](const QJsonObject &entry) {
        DrugEntity drug;
        drug.id = IntegerValue::of(entry.value(u"id"));
        drug.drugCode = text(entry, u"drugCode");
        drug.drugName = text(entry, u"drugName");
        return drug;
    });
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
    // The head row and rows past the section have no text of their own.
    if (row < 1 || row >= rowCount(title))
        return QString();
    if (title == allergyTitle()) {
        if (m_allergies.isEmpty())
            return QStringLiteral("暂无过敏史记录");
        QStringList names;
        // Up to three allergy names share one row, for example "过敏源 : A,B,C".
        for (int i = 0; i < std::min<qsizetype>(m_allergies.size(), 3); ++i)
            names << m_allergies.at(i).anaphylactogenName;
        return QStringLiteral("过敏源 : ") + names.join(u',');
    }
    if (title == pastTitle()) {
        if (m_past.isEmpty())
            return QStringLiteral("暂无既往史记录");
        // Only the highest-id past illness is shown.
        return m_past.first().pastHistoryName;
    }
    if (title == chronicTitle()) {
        if (m_chronicNames.isEmpty())
            return QStringLiteral("暂无慢病史记录");
        // rowCount has already bounded row, so row - 1 indexes an existing name.
        return m_chronicNames.value(row - 1);
    }
    if (title == drugTitle()) {
        if (m_drugs.isEmpty())
            return QStringLiteral("暂无近期药物记录");
        return m_drugs.at(row - 1).drugName;
    }
    return QString();
}

bool HealthOverview::rowHasPicture(const QString &title, int row) const
{
    // The answer depends only on the section's list being non-empty, so it is the same for every
    // row of a section; the basic and drug sections never have the picture.
    Q_UNUSED(row);
    if (title == allergyTitle())
        return !m_allergies.isEmpty();
    if (title == pastTitle())
        return !m_past.isEmpty();
    if (title == chronicTitle())
        return !m_chronicNames.isEmpty();
    return false;
}
