#pragma once

#include <QJsonValue>
#include <QString>

// What a call for one record asked for: the record's id, the value of the
// argument the table of codes names for its code (ServiceCodes). A record's
// reader takes it beside the answer (`static std::optional<X> from(const
// QJsonValue &answer, const AskedRecord &asked)`), so an answer that names
// another record is none of the one asked.
struct AskedRecord
{
    QString id;

    // Whether an id an answer carries is the one asked: the same text (a
    // number by its digits), and never an empty one.
    bool isNamedBy(const QJsonValue &answered) const;
};
