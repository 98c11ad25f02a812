/*
 * Collects checks in the order they are added and returns the first one that fails. Plain text
 * tests are wrapped as tests that ignore the other values, so one list holds both kinds.
 */
#include "platform/ui/FormValidator.h"

#include <QRegularExpression>

FormValidator &FormValidator::check(const QString &field, Test test, const QString &message, const QString &button)
{
    // The wrapper drops the values argument and passes only the field's text.
    return check(
        field, [test = std::move(test)](const QString &text, const Values &) { return test(text); }, message, button);
}

FormValidator &FormValidator::check(const QString &field, ValuesTest test, const QString &message,
                                    const QString &button)
{
    m_checks.append({field, std::move(test), message, button});
    return *this;
}

FormValidator::Test FormValidator::notEmpty()
{
    return [](const QString &text) { return !text.isEmpty(); };
}

FormValidator::Test FormValidator::lengthBetween(int min, int max)
{
    // Both bounds are inclusive and count UTF-16 code units.
    return [min, max](const QString &text) { return text.size() >= min && text.size() <= max; };
}

FormValidator::Test FormValidator::matches(const QString &pattern)
{
    // The pattern is anchored, so the whole text must match: matches("\d+") rejects "12a".
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return [expression](const QString &text) { return expression.match(text).hasMatch(); };
}

FormValidator::ValuesTest FormValidator::sameAs(const QString &otherField)
{
    // A missing other field reads as an empty string, so an empty field equals it.
    return [otherField](const QString &text, const Values &values) { return text == values.value(otherField); };
}

std::optional<FormValidator::Failure> FormValidator::firstFailure(const Values &values) const
{
    for (const Check &check : m_checks)
        if (!check.test(values.value(check.field), values))
            return Failure{check.field, check.message, check.button};
    return std::nullopt;
}
