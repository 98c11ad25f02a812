#include "messages/models/EvaluationForm.h"

#include "platform/json/StateValue.h"

namespace {
// Reasons travel as their row plus this.
constexpr int kReasonCodeOffset = 3;
} // namespace

QStringList EvaluationForm::levels()
{
    return {QStringLiteral("非常满意"), QStringLiteral("基本满意"), QStringLiteral("一般"), QStringLiteral("不满意")};
}

QStringList EvaluationForm::reasons()
{
    return {QStringLiteral("对医疗技术不满意"), QStringLiteral("对服务态度不满意"), QStringLiteral("对医院环境不满意"),
            QStringLiteral("收费不合理"),       QStringLiteral("对医护人员不满意"), QStringLiteral("其他的不满意")};
}

void EvaluationForm::chooseLevel(int row)
{
    if (row < 0 || row >= levels().size())
        return;
    m_level = row;
    if (row != kDissatisfied)
        m_reasons.clear();
}

void EvaluationForm::toggleReason(int row)
{
    if (row < 0 || row >= reasons().size())
        return;
    if (!m_reasons.removeOne(row))
        m_reasons.append(row);
}

void EvaluationForm::applyStored(const StoredEvaluation &stored)
{
    if (stored.rateVisit && stored.rateVisit->isEmpty()) {
        chooseLevel(kDissatisfied);
        for (int code : stored.rateInfoList) {
            const qint64 row = qint64(code) - kReasonCodeOffset;
            if (row >= 0 && row < reasons().size() && !m_reasons.contains(int(row)))
                m_reasons.append(int(row));
        }
        return;
    }
    // A visit not rated starts from the first level; a level that is no
    // whole number, or outside the table, chooses nothing.
    const std::optional<int> level = stored.rateVisit ? StateValue::of(QStringView(*stored.rateVisit)) : 0;
    if (level && *level >= 0 && *level < kDissatisfied)
        chooseLevel(*level);
}

QString EvaluationForm::rateVisit() const
{
    if (!m_level || *m_level == kDissatisfied)
        return QString();
    return QString::number(*m_level);
}

QJsonArray EvaluationForm::rateInfoList() const
{
    QJsonArray list;
    for (int row : m_reasons)
        list.append(QJsonObject{{QStringLiteral("rateUnsatisfy"), QString::number(row + kReasonCodeOffset)}});
    return list;
}

std::optional<QString> EvaluationForm::refusal() const
{
    if (!m_level)
        return QStringLiteral("请选择一项评价");
    if (*m_level == kDissatisfied && m_reasons.isEmpty())
        return QStringLiteral("您必须选择一项不满意内容!");
    return std::nullopt;
}
