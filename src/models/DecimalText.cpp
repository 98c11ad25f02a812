/*
 * Reads a text's leading decimal number, or 0 when there is none.
 */
#include "models/DecimalText.h"

#include <QRegularExpression>

double DecimalText::value(const QString &text)
{
    // " -3.5kg" gives -3.5, ".5" gives 0.5, "abc" gives 0; no exponent is read, so "1e3" gives 1.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}
