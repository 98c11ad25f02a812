#pragma once

#include <QString>

// A decimal amount the service sends as text, read from its leading number
// (blanks, sign, digits, one point); no number reads 0.
class DecimalText
{
public:
    static double value(const QString &text);
};
