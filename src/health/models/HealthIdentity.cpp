/*
 * Builds the health tab's ID-card line and its sex-and-age line from the ID number. For 18
 * characters the sex digit is at index 16 and the year is characters 6 to 9. For 15 characters the
 * sex digit is at index 14 and the year is "19" plus characters 6 and 7. The age is a plain year
 * difference that ignores the birth month.
 */
#include "health/models/HealthIdentity.h"

namespace {
bool readable(const QString &idCard)
{
    return idCard.size() == 15 || idCard.size() == 18;
}
} // namespace

QString HealthIdentity::idCardText(const QString &idCard)
{
    if (!readable(idCard))
        return QStringLiteral("身份证号：") + idCard;
    // For 15 characters, mid(12) leaves only the last 3, so the line shows 6 characters, six stars
    // and 3 characters.
    return QStringLiteral("身份证号：%1******%2").arg(idCard.left(6), idCard.mid(12));
}

QString HealthIdentity::sexAge(const QString &idCard, int currentYear)
{
    if (!readable(idCard))
        return QString();
    const bool eighteen = idCard.size() == 18;
    const QChar sexDigit = idCard.at(eighteen ? 16 : 14);
    const QString yearText = eighteen ? idCard.mid(6, 4) : QStringLiteral("19") + idCard.mid(6, 2);
    bool ok = false;
    const int birthYear = yearText.toInt(&ok);
    // A non-digit sex character or an unreadable year gives no text at all, rather than a partial
    // line.
    if (!sexDigit.isDigit() || !ok)
        return QString();
    const QString sex = (sexDigit.digitValue() % 2 == 1) ? QStringLiteral("男") : QStringLiteral("女");
    return QStringLiteral("%1   %2岁").arg(sex).arg(currentYear - birthYear);
}
