/*
 * Turns a hospital's parameter table into the me tab's rows. The IF_COLLECT and IF_HOSPITAL_INFO
 * flags hide their rows, share and feedback are always added, and contact appears only when a
 * phone text is set.
 */
#include "hospitals/models/MeItemList.h"

#include "platform/json/IntegerValue.h"

namespace {

bool switchedOn(const QHash<QString, QString> &parameters, const char *code)
{
    // 1 (any non-zero value) hides the row; a missing parameter reads as 0.
    return IntegerValue::of(parameters.value(QLatin1String(code))) == 0;
}

QString text(const QHash<QString, QString> &parameters, const char *code)
{
    const QString value = parameters.value(QLatin1String(code));
    // A missing key yields a null string; it is returned as an empty one so callers only need
    // isEmpty.
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

QString MeItemList::companyPhone(const QHash<QString, QString> &parameters)
{
    return text(parameters, "CONPANY_PHONE");
}

QString MeItemList::hospitalPhone(const QHash<QString, QString> &parameters)
{
    return text(parameters, "HOSPITAL_PHONE");
}

QList<MeItemList::Item> MeItemList::fromParameters(const QHash<QString, QString> &parameters)
{
    QList<Item> items;
    if (switchedOn(parameters, "IF_COLLECT"))
        items.append({collect(), QStringLiteral("ICON_Collect")});
    if (switchedOn(parameters, "IF_HOSPITAL_INFO"))
        items.append({hospitalization(), QStringLiteral("ICON_HospitalizationList")});
    items.append({share(), QStringLiteral("icon_share")});
    // Either phone alone is enough; only HOSPITAL_PHONE set still adds the contact row.
    if (!companyPhone(parameters).isEmpty() || !hospitalPhone(parameters).isEmpty())
        items.append({contact(), QStringLiteral("ICON_CustomeService")});
    items.append({feedback(), QStringLiteral("icon_Feedback")});
    return items;
}
