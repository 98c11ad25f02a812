#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The terms of one kind the area doctors can be narrowed by (100130): doctor
// titles or hospital levels.
struct TermList
{
    struct Term
    {
        QString code;    // sent back as the filter
        QString meaning; // shown

        bool operator==(const Term &) const = default;
    };

    QList<Term> terms; // in answer order

    // No data is an empty list (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<TermList> from(const QJsonValue &answer);

    bool operator==(const TermList &) const = default;
};
