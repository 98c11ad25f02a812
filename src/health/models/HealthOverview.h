#pragma once

#include "health/models/MyHealthEntity.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <optional>

// What the health tab shows of one overview answer (101520): the model for
// the indicators, and the four lists read from the raw answer (allergies and
// past illnesses newest id first, the distinct chronic-disease names, the
// drugs as sent). A new answer makes a new overview, so a reload replaces
// everything instead of adding to it.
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
    explicit HealthOverview(const QJsonObject &data);

    const QJsonObject &raw() const { return m_raw; }
    const std::optional<MyHealthEntity> &model() const { return m_model; }
    const QJsonArray &allergies() const { return m_allergies; }
    const QJsonArray &pastHistory() const { return m_past; }
    const QStringList &chronicNames() const { return m_chronicNames; }
    const QJsonArray &recentDrugs() const { return m_drugs; }
    // "血型", "RH", "体重", "身高" from the model ("无" for a missing value);
    // empty when the answer did not decode.
    QMap<QString, QString> basicInfo() const;

    // Rows of a section, the head row included.
    int rowCount(const QString &title) const;
    // The text of a row below the head row (row >= 1), and whether it has the list picture.
    QString rowText(const QString &title, int row) const;
    bool rowHasPicture(const QString &title, int row) const;
    // The head row: the title, "近期药物(3个月内)" for the drugs.
    static QString headText(const QString &title);

    // Entries sorted by their id, newest (highest) first.
    static QJsonArray sortedByIdDescending(const QJsonArray &entries);

private:
    QJsonObject m_raw;
    std::optional<MyHealthEntity> m_model;
    QJsonArray m_allergies;
    QJsonArray m_past;
    QStringList m_chronicNames;
    QJsonArray m_drugs;
};
