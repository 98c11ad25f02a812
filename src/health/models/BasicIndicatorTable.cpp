/*
 * Fixed tables for the four basic-indicator rows, keyed by their Chinese labels: each row's picker
 * title, its choices, its shown text and what the save sends. Keys match by exact text.
 * pickerTitle and choices treat any key that is not height, weight or blood type as RH. "无" and
 * null values go out as empty text, and initialRow maps a stored value back to a picker row.
 */
#include "health/models/BasicIndicatorTable.h"

namespace {
// Inclusive on both ends: (30, 200) gives 171 entries, "30" to "200"; from > to gives an empty
// list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int value = from; value <= to; ++value)
        out << QString::number(value);
    return out;
}
} // namespace

QStringList BasicIndicatorTable::keys()
{
    return {QStringLiteral("身高"), QStringLiteral("体重"), QStringLiteral("血型"), QStringLiteral("RH")};
}

QString BasicIndicatorTable::pickerTitle(const QString &key)
{
    if (key == QStringLiteral("身高"))
        return QStringLiteral("选择身高");
    if (key == QStringLiteral("体重"))
        return QStringLiteral("选择体重");
    if (key == QStringLiteral("血型"))
        return QStringLiteral("选择血型");
    return QStringLiteral("选择RH型");
}

QStringList BasicIndicatorTable::choices(const QString &key)
{
    if (key == QStringLiteral("身高"))
        return numbers(30, 200);
    if (key == QStringLiteral("体重"))
        return numbers(5, 200);
    if (key == QStringLiteral("血型"))
        return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("O"), QStringLiteral("AB"),
                QStringLiteral("未测")};
    return {QStringLiteral("阴"), QStringLiteral("阳"), QStringLiteral("未测")};
}

QString BasicIndicatorTable::detailText(const QString &key, const QString &value)
{
    // For example, height "170" shows as "170cm", and blood type "O" shows as "O".
    if (value.isEmpty() || value == QStringLiteral("无"))
        return QStringLiteral("无");
    if (key == QStringLiteral("身高"))
        return value + QStringLiteral("cm");
    if (key == QStringLiteral("体重"))
        return value + QStringLiteral("kg");
    return value;
}

QString BasicIndicatorTable::valueToSend(const QString &value)
{
    // "无" and a null string both become empty; any other text, an empty non-null one included, is
    // sent unchanged.
    return value == QStringLiteral("无") ? QStringLiteral("") : (value.isNull() ? QStringLiteral("") : value);
}

// The lookup is an exact text match. For example, height "170" gives row 140 and blood type "O"
// gives row 2, while "" or an unknown value gives row 0.
int BasicIndicatorTable::initialRow(const QString &key, const QString &valueToSend)
{
    const int row = int(choices(key).indexOf(valueToSend));
    return row < 0 ? 0 : row;
}

// A key missing from info reads as a null string, so it is sent as "".
QJsonObject BasicIndicatorTable::saveArguments(const QString &psnId, const QMap<QString, QString> &info)
{
    return {{QStringLiteral("psnId"), psnId},
            {QStringLiteral("height"), valueToSend(info.value(QStringLiteral("身高")))},
            {QStringLiteral("weight"), valueToSend(info.value(QStringLiteral("体重")))},
            {QStringLiteral("bloodType"), valueToSend(info.value(QStringLiteral("血型")))},
            {QStringLiteral("bloodTypeRH"), valueToSend(info.value(QStringLiteral("RH")))}};
}
