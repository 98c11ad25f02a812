/*
 * Derives sex and birthday from the stored ID number. sexText builds on sexCode, which is empty
 * when isReadable fails.
 */
#include "reports/models/CheckupIdCard.h"

QString CheckupIdCard::sexCode() const
{
    if (!isReadable())
        return QString();
    // The sex digit is the last of a 15-character number and index 16 of an 18-character one. An
    // odd digit gives 1, an even one 2.
    const QChar digit = m_number.at(m_number.size() == 15 ? 14 : 16);
    // The sex digit is a digit in any real number; anything else reads as even.
    const int value = digit.isDigit() ? digit.digitValue() : 0;
    return value % 2 == 1 ? QStringLiteral("1") : QStringLiteral("2");
}

QString CheckupIdCard::sexText() const
{
    const QString code = sexCode();
    if (code.isEmpty())
        return QString();
    return code == QLatin1String("1") ? QStringLiteral("男") : QStringLiteral("女");
}

QString CheckupIdCard::birthday() const
{
    // A 15-character number carries a two-digit year, so 19 is prefixed to make yyyyMMdd. Any
    // length other than 15 or 18 gives empty.
    if (m_number.size() == 15)
        return QStringLiteral("19") + m_number.mid(6, 6);
    if (m_number.size() == 18)
        return m_number.mid(6, 8);
    return QString();
}
