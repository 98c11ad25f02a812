#include "platform/ui/FormValidator.h"

#include <QRegularExpression>

FormValidator &FormValidator::check(const QString &field, Test test, const QString &message)
{
    m_checks.append({field, std::move(test), message});
    return *this;
}

FormValidator::Test FormValidator::notEmpty()
{
    return [](const QString &text) { return !text.isEmpty(); };
}

FormValidator::Test FormValidator::lengthBetween(int min, int max)
{
    return [min, max](const QString &text) { return text.size() >= min && text.size() <= max; };
}

FormValidator::Test FormValidator::matches(const QString &pattern)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return [expression](const QString &text) { return expression.match(text).hasMatch(); };
}

std::optional<FormValidator::Failure> FormValidator::firstFailure(const QHash<QString, QString> &values) const
{
    for (const Check &check : m_checks)
        if (!check.test(values.value(check.field)))
            return Failure{check.field, check.message};
    return std::nullopt;
}
