#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One entry of the health file's histories (101501 allergies, 101505 past
// illnesses, 101509 chronic diseases); each kind fills its own fields. Texts
// as sent, a number as its digits.
struct HistoryEntry
{
    // As sent, text or number: the service takes it back to change or delete the entry.
    QJsonValue id = QJsonValue(QJsonValue::Undefined);
    QString recordTime;    // allergies and chronic diseases
    QString diagnosesDate; // past illnesses
    // Absent when the entry carries none: an edit that keeps the name then sends none.
    std::optional<QString> anaphylactogenCode;
    QString anaphylactogenName;
    std::optional<QString> diseaseCode;
    QString diseaseName;
    QString recordSource; // "个人" for what the patient entered
    QString symptom;
    QString treatment;
    QString description;

    static HistoryEntry from(const QJsonObject &entry);

    bool operator==(const HistoryEntry &) const = default;
};
