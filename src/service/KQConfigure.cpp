#include "service/KQConfigure.h"

#include "common/core/UserDefaultsUtils.h"
#include "platform/json/IntegerValue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

namespace {

const QString kHosId = QStringLiteral("hosId");
const QString kParamCode = QStringLiteral("paramCode");
const QString kParamValue = QStringLiteral("paramValue");

QString valueText(const QJsonObject &row)
{
    const QJsonValue value = row.value(kParamValue);
    if (value.isUndefined() || value.isNull())
        return QString();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Whole numbers within the exact range of a double print as integers.
        return d == std::floor(d) && std::fabs(d) < 9.0e15 ? QString::number(qint64(d)) : QString::number(d);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

bool isDefaultRow(const QJsonObject &row)
{
    const QJsonValue id = row.value(kHosId);
    return id.isString() && id.toString().isEmpty();
}

// One walk over the table. onlyDefaultRows: whether a candidate must have an
// empty `hosId` (always for a given hospital; for the chosen one only when one is chosen).
QString lookup(const QString &code, int hosId, bool onlyDefaultRows)
{
    QString result = QStringLiteral("");
    const QJsonArray rows = UserDefaultsUtils::valueWithKey(QStringLiteral("HosConfigure")).toArray();
    for (const QJsonValue &entry : rows) {
        const QJsonObject row = entry.toObject();
        if (row.value(kParamCode).toString() != code || !row.value(kParamCode).isString())
            continue;
        if (!onlyDefaultRows || isDefaultRow(row))
            result = valueText(row);
        if (IntegerValue::of(row.value(kHosId)) == hosId)
            return valueText(row);
    }
    return result;
}

} // namespace

QString KQConfigure::configure(const QString &code)
{
    const QJsonValue chosen = UserDefaultsUtils::valueWithKey(QStringLiteral("selectHosId"));
    const bool hasChoice = !chosen.isUndefined() && !chosen.isNull();
    return lookup(code, IntegerValue::of(chosen), hasChoice);
}

QString KQConfigure::configure(const QString &code, const QJsonValue &hosId)
{
    return lookup(code, IntegerValue::of(hosId), true);
}
