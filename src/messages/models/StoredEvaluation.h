#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The evaluation stored for a visit (101802).
struct StoredEvaluation
{
    // The level as sent: an empty text is "不满意"; none for a visit not rated.
    std::optional<QString> rateVisit;
    // The rateUnsatisfy code of each entry of rateInfoList, by the integer rule.
    QList<int> rateInfoList;
    QString otherSuggestions;
    QString satisfyDoc;
    QString unsatisfyDoc;

    // No data is no evaluation: the visit is not rated. An object without
    // its level (rateVisit a text or a number; `{}` too) is not known, and
    // refused, as is an answer that is no object.
    static std::optional<StoredEvaluation> from(const QJsonValue &answer);

    bool operator==(const StoredEvaluation &) const = default;
};
