#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The evaluation stored for a visit (101802).
struct StoredEvaluation
{
    // The level as sent: an empty text is "不满意"; none when absent (which reads as the first level).
    std::optional<QString> rateVisit;
    // The rateUnsatisfy code of each entry of rateInfoList, by the integer rule.
    QList<int> rateInfoList;
    QString otherSuggestions;
    QString satisfyDoc;
    QString unsatisfyDoc;

    // No data is no evaluation; an answer that is no object is refused.
    static std::optional<StoredEvaluation> from(const QJsonValue &answer);

    bool operator==(const StoredEvaluation &) const = default;
};
