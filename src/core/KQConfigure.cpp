/*
 * Looks up per-hospital parameters in the HosConfigure rows kept in the stored settings. lookup
 * answers one code and lookupAll answers every code in one pass. Both prefer a row whose hosId
 * equals the wanted hospital, and otherwise fall back to a candidate row, which may be limited to
 * rows with an empty hosId. The configure and parameters overloads differ only in where the
 * hospital id comes from and whether that limit applies. saveTable replaces the stored rows.
 */
#include "core/KQConfigure.h"

#include "core/ChosenHospital.h"
#include "core/UserDefaultsUtils.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <QJsonObject>
#include <QSet>

namespace {

const QString kTable = QStringLiteral("HosConfigure");
const QString kHosId = QStringLiteral("hosId");
const QString kParamCode = QStringLiteral("paramCode");
const QString kParamValue = QStringLiteral("paramValue");

QJsonArray storedRows()
{
    return UserDefaultsUtils::valueWithKey(kTable).toArray();
}

QString valueText(const QJsonObject &row)
{
    const QJsonValue value = row.value(kParamValue);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return ServiceValue::text(value);
}

bool isDefaultRow(const QJsonObject &row)
{
    const QJsonValue id = row.value(kHosId);
    // Only an empty string hosId marks a default row; a missing or numeric id does not.
    return id.isString() && id.toString().isEmpty();
}

// One walk over the table. onlyDefaultRows: whether a candidate must have an
// empty `hosId` (always for a given hospital; for the chosen one only when one is chosen).
QString lookup(const QString &code, int hosId, bool onlyDefaultRows)
{
    // Starts as an empty, non-null text, so a code with no candidate row answers empty.
    QString result = QStringLiteral("");
    for (const QJsonObject &row : ServiceRows::objects(storedRows())) {
        if (row.value(kParamCode).toString() != code || !row.value(kParamCode).isString())
            continue;
        // Each later candidate overwrites the earlier one, so the last candidate in table order
        // wins.
        if (!onlyDefaultRows || isDefaultRow(row))
            result = valueText(row);
        // Take a default row with value 5 followed by a row with hosId 7 and value 9. Hospital 7
        // gets 9, because its own row answers at once. Hospital 3 gets 5.
        if (IntegerValue::of(row.value(kHosId)) == hosId)
            return valueText(row);
    }
    return result;
}

// lookup() for every code in one walk: a code's own row wins, else its last candidate.
QHash<QString, QString> lookupAll(int hosId, bool onlyDefaultRows)
{
    QHash<QString, QString> texts;
    QSet<QString> own;
    for (const QJsonObject &row : ServiceRows::objects(storedRows())) {
        if (!row.value(kParamCode).isString())
            continue;
        const QString code = row.value(kParamCode).toString();
        if (own.contains(code))
            continue;
        // Once a code has its own row, the check above skips every later row for that code.
        if (IntegerValue::of(row.value(kHosId)) == hosId) {
            texts.insert(code, valueText(row));
            own.insert(code);
        } else if (!onlyDefaultRows || isDefaultRow(row)) {
            texts.insert(code, valueText(row));
        } else if (!texts.contains(code)) {
            texts.insert(code, QStringLiteral(""));
        }
    }
    return texts;
}

int chosenHosId()
{
    // The chosen id is stored as text; IntegerValue turns it into a number to compare with the
    // rows' hosId.
    return IntegerValue::of(QStringView(ChosenHospital::hosId()));
}

} // namespace

QString KQConfigure::configure(const QString &code)
{
    // Candidates are limited to default rows only when a hospital is chosen; with none chosen, any
    // row with the code can answer.
    return lookup(code, chosenHosId(), ChosenHospital::isChosen());
}

QString KQConfigure::configure(const QString &code, const QJsonValue &hosId)
{
    return lookup(code, IntegerValue::of(hosId), true);
}

QHash<QString, QString> KQConfigure::parameters()
{
    return lookupAll(chosenHosId(), ChosenHospital::isChosen());
}

QHash<QString, QString> KQConfigure::parameters(const QJsonValue &hosId)
{
    return lookupAll(IntegerValue::of(hosId), true);
}

void KQConfigure::saveTable(const QJsonValue &rows)
{
    // Input that is not an array stores an empty array, so later reads find no rows instead of an
    // older table.
    UserDefaultsUtils::saveValue(rows.isArray() ? rows : QJsonValue(QJsonArray()), kTable);
}

void KQConfigure::saveAnswer(const QJsonObject &answer)
{
    saveTable(answer.value(QStringLiteral("list")));
}
