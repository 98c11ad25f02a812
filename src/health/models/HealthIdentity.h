#pragma once

#include <QString>

// The health tab's header texts from the ID card number. Only 15- and
// 18-character numbers are masked and read for sex and age; any other text
// is shown as it is, with no sex or age.
class HealthIdentity
{
public:
    // "身份证号：" with the first 6 characters, "******" and the rest from index 12.
    static QString idCardText(const QString &idCard);
    // "男   35岁": the sex digit's parity, and the current year less the birth year.
    static QString sexAge(const QString &idCard, int currentYear);
};
