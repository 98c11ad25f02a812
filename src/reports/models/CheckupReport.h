#pragma once

#include "reports/models/ReportIndex.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

struct AskedRecord;

// One checkup report (the report of 102502): the basic indicators, the
// examination and the lab projects, the conclusion and the advice. Texts as
// sent, a number as its digits; anything else reads empty.
struct CheckupReport
{
    struct Indicators
    {
        QString height;
        QString weight;
        QString SBP; // systolic pressure
        QString DBP; // diastolic pressure
        QString summary;
        QString doctor;

        bool operator==(const Indicators &) const = default;
    };
    struct ExamItem
    {
        QString item;
        QString result;

        bool operator==(const ExamItem &) const = default;
    };
    struct ExamProject
    {
        QString projectName;
        QList<ExamItem> itemList;
        QString summary;
        QString doctor;

        bool operator==(const ExamProject &) const = default;
    };
    struct LabProject
    {
        QString projectName;
        QList<ReportIndex> list;
        QString doctor;

        bool operator==(const LabProject &) const = default;
    };

    Indicators cList;
    QList<ExamProject> aList;
    QList<LabProject> bList;
    QString conclusion;
    QString suggest;

    // The report asked: an answer without its report (no data, no report or
    // an empty one), or that does not name the report asked by its reportId
    // beside it, is refused, as is one that is no object; a list of another
    // kind is none.
    static std::optional<CheckupReport> from(const QJsonValue &answer, const AskedRecord &asked);

    bool operator==(const CheckupReport &) const = default;
};
