#pragma once

#include "messages/models/StoredEvaluation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The choices of a visit evaluation: one level of satisfaction and, for
// "不满意", the reasons in the order they were ticked.
class EvaluationForm
{
public:
    static constexpr int kDissatisfied = 3;

    static QStringList levels();
    static QStringList reasons();

    std::optional<int> level() const { return m_level; }
    QList<int> chosenReasons() const { return m_reasons; }
    bool isReasonChosen(int row) const { return m_reasons.contains(row); }

    // Any level but "不满意" clears the reasons.
    void chooseLevel(int row);
    void toggleReason(int row);
    // The evaluation stored on the service; values that name no row are ignored.
    void applyStored(const StoredEvaluation &stored);

    QString rateVisit() const;
    QJsonArray rateInfoList() const;
    // What stops a submission, or nothing.
    std::optional<QString> refusal() const;

private:
    std::optional<int> m_level;
    QList<int> m_reasons;
};
