#include "service/KQConfigure.h"

#include "common/UserDefaultsUtils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <climits>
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
        return d == std::floor(d) ? QString::number(qint64(d)) : QString::number(d);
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
        if (KQConfigure::intValue(row.value(kHosId)) == hosId)
            return valueText(row);
    }
    return result;
}

} // namespace

int KQConfigure::intValue(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return 0;
        return d >= double(INT_MAX) ? INT_MAX : d <= double(INT_MIN) ? INT_MIN : int(d);
    }
    if (!value.isString())
        return 0;
    const QString text = value.toString();
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';
    qint64 number = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        number = number * 10 + (text.at(i).unicode() - u'0');
        if (number > qint64(INT_MAX) + 1)
            break;
    }
    number = negative ? -number : number;
    return number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : int(number);
}

QString KQConfigure::configure(const QString &code)
{
    const QJsonValue chosen = UserDefaultsUtils::valueWithKey(QStringLiteral("selectHosId"));
    const bool hasChoice = !chosen.isUndefined() && !chosen.isNull();
    return lookup(code, intValue(chosen), hasChoice);
}

QString KQConfigure::configure(const QString &code, const QJsonValue &hosId)
{
    return lookup(code, intValue(hosId), true);
}
