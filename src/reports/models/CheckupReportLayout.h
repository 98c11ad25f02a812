#pragma once

#include "reports/models/CheckupReport.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a checkup report. Segment 0: the basic indicators (four tiles,
// summary, doctor), then each examination project (heading row, its items,
// summary, doctor), then each lab project (heading row, lab rows, doctor).
// Segment 1: the conclusion and the advice. A missing list gives no section.
class CheckupReportLayout
{
public:
    enum class Kind { Tiles, Summary, Doctor, ExamHead, ExamItem, LabHead, LabItem };

    struct Row
    {
        Kind kind = Kind::Summary;
        QString title;                      // summary title, item name, lab item name
        QString text;                       // summary text, doctor, item result, lab value
        QString normalVal, itemUnits, flag; // lab rows
        QStringList tiles;                  // "title|value" of the four indicators
        bool operator==(const Row &other) const
        {
            return kind == other.kind && title == other.title && text == other.text && normalVal == other.normalVal
                   && itemUnits == other.itemUnits && flag == other.flag && tiles == other.tiles;
        }
    };

    struct Section
    {
        QString header; // null for segment 1
        QList<Row> rows;
    };

    static QList<Section> measuredResults(const CheckupReport &report);
    static QList<Section> conclusion(const CheckupReport &report);
    // "无" for an empty text.
    static QString nullable(const QString &text);
    // yyyy/MM/dd of a date written yyyy-MM-dd (a time may follow); empty below 10 characters.
    static QString examinationDate(const QString &checkupDate);
};
