#pragma once

#include "health/models/AllergicEntity.h"
#include "health/models/DrugEntity.h"
#include "health/models/MyHealthEntity.h"
#include "health/models/PastEntity.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QStringList>
#include <optional>

// What the health tab shows of one overview answer (101520): the model for
// the indicators, and the four lists read from the answer whether or not the
// model decodes (allergies and past illnesses newest id first, the distinct
// chronic-disease names, the drugs as sent). A new answer makes a new
// overview, so a reload replaces everything instead of adding to it.
class HealthOverview
{
public:
    static QString basicTitle() { return QStringLiteral("基础指标"); }
    static QString allergyTitle() { return QStringLiteral("过敏史"); }
    static QString pastTitle() { return QStringLiteral("既往史"); }
    static QString chronicTitle() { return QStringLiteral("慢病史"); }
    static QString drugTitle() { return QStringLiteral("近期药物"); }
    static QStringList sectionTitles();

    HealthOverview() = default;

    // No data is an empty file; an answer that is no object is refused. Texts
    // as sent, a number as its digits.
    static std::optional<HealthOverview> from(const QJsonValue &answer);

    const std::optional<MyHealthEntity> &model() const { return m_model; }
    const QList<AllergicEntity> &allergies() const { return m_allergies; }
    const QList<PastEntity> &pastHistory() const { return m_past; }
    const QStringList &chronicNames() const { return m_chronicNames; }
    const QList<DrugEntity> &recentDrugs() const { return m_drugs; }
    // "血型", "RH", "体重", "身高" from the model ("无" for a missing value);
    // empty when the answer did not decode.
    QMap<QString, QString> basicInfo() const;

    // Rows of a section, the head row included.
    int rowCount(const QString &title) const;
    // The text of a row below the head row (1 <= row < rowCount; any other row
    // has none), and whether it has the list picture.
    QString rowText(const QString &title, int row) const;
    bool rowHasPicture(const QString &title, int row) const;
    // The head row: the title, "近期药物(3个月内)" for the drugs.
    static QString headText(const QString &title);

private:
    std::optional<MyHealthEntity> m_model;
    QList<AllergicEntity> m_allergies;
    QList<PastEntity> m_past;
    QStringList m_chronicNames;
    QList<DrugEntity> m_drugs;
};
