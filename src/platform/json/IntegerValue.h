#pragma once

#include <QJsonValue>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// The integer value of a text, one rule for the whole app: leading blanks are
// skipped, then an optional sign and the leading decimal digits count; a text
// without them reads 0. A value beyond the integer range is clamped to it.
// JSON numbers are truncated toward zero and clamped the same way, so no
// conversion of outside input to an integer is ever undefined.
class IntegerValue
{
public:
    static int of(QStringView text);
    static qint64 of64(QStringView text);
    static int of(const QString &text) { return of(QStringView(text)); }
    static qint64 of64(const QString &text) { return of64(QStringView(text)); }

    // Texts by the rule above, numbers truncated and clamped, true 1,
    // anything else (absent, null, false, arrays, objects) 0.
    static int of(const QJsonValue &value);
    static qint64 of64(const QJsonValue &value);

    // Truncated toward zero and clamped; NaN reads 0.
    static int fromDouble(double number);
    static qint64 fromDouble64(double number);

    // A number that is whole and within 64 bits, exactly: an integer the
    // parser kept as one is never taken through a double. Nothing for
    // fractions, numbers beyond 64 bits and anything that is no number.
    static std::optional<qint64> whole(const QJsonValue &value);

    // Whether the value is a number or a text whose integer value fits in 64
    // bits without clamping (leading blanks, sign and digits, nothing else
    // needed after them). Absent and null values fit: they read 0.
    static bool fits64(const QJsonValue &value);
};
