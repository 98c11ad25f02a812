#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringView>

// What a call for one record asked for: the record's id, the value of the
// argument the table of codes names for its code (ServiceCodes), and what the
// opener handed over of it, by the names the answer gives them (the row's
// total, day, name: `AskedRecord{id, {{"totalCost", row.totalCost}}}`). A
// record's reader takes it beside the answer (`static std::optional<X>
// from(const QJsonValue &answer, const AskedRecord &asked)`), so an answer
// that names another record, or whose values differ from what its opener
// handed over where it names none, is none of the one asked.
struct AskedRecord
{
    QString id;
    QHash<QString, QString> handed = {};

    // Whether an id an answer carries is the one asked: the same text (a
    // number by its digits), and never an empty one.
    bool isNamedBy(const QJsonValue &answered) const;
    // What the opener handed over under key; a null text where it handed none.
    QString handedOver(QStringView key) const;
    // Whether a value the answer carries is what the opener handed over under
    // key: the same text (blanks around it aside), never an empty one.
    bool hasHandedOver(QStringView key, const QJsonValue &answered) const;
};
