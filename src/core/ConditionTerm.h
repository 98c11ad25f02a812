#pragma once

#include <QJsonObject>
#include <QString>

// One choice of a condition list: the code sent to the service and what the
// patient reads. Texts as sent, a number as its digits.
struct ConditionTerm
{
    QString code;
    QString meaning;

    static ConditionTerm from(const QJsonObject &term);

    bool operator==(const ConditionTerm &) const = default;
};
