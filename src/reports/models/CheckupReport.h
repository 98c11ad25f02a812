#pragma once

#include "reports/models/ReportIndex.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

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

    // No data, or no report, is a report of nothing; a list of another kind
    // is none. An answer that is no object is refused.
    static std::optional<CheckupReport> from(const QJsonValue &answer);

    bool operator==(const CheckupReport &) const = default;
};
