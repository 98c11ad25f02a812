/*
 * Answers parameter lookups from the captured code-to-text table and converts texts to integers
 * through IntegerValue.
 */
#include "models/HospitalParameters.h"

#include "platform/json/IntegerValue.h"

QString HospitalParameters::text(const QString &code) const
{
    const auto found = m_texts.constFind(code);
    return found == m_texts.constEnd() ? QStringLiteral("") : found.value();
}

int HospitalParameters::number(const QString &code) const
{
    return IntegerValue::of(QStringView(text(code)));
}

std::optional<int> HospitalParameters::tableNumber(const QString &code) const
{
    // An empty table counts as none, so every code gives nothing here even where number would give
    // 0.
    if (!hasTable())
        return std::nullopt;
    return number(code);
}
