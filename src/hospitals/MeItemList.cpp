/*
 * Decides which "我" items to show from the hospital's configure values and reads the two contact
 * phone numbers. Collect and hospitalization depend on their switches, and contact appears only
 * when a phone is set. Share and feedback are always listed, and the list order is the order
 * shown.
 */
#include "hospitals/MeItemList.h"

#include "core/KQConfigure.h"
#include "platform/json/IntegerValue.h"

namespace {
bool switchedOn(const char *code)
{
    // 1 (any non-zero value) hides the row; a missing parameter reads as 0.
    return IntegerValue::of(KQConfigure::configure(QLatin1String(code))) == 0;
}
} // namespace

QString MeItemList::companyPhone()
{
    const QString value = KQConfigure::configure(QStringLiteral("CONPANY_PHONE"));
    // A missing parameter gives "" instead of a null string, so callers can test isEmpty() alone.
    return value.isNull() ? QStringLiteral("") : value;
}

QString MeItemList::hospitalPhone()
{
    const QString value = KQConfigure::configure(QStringLiteral("HOSPITAL_PHONE"));
    return value.isNull() ? QStringLiteral("") : value;
}

QList<MeItemList::Item> MeItemList::fromParameters()
{
    QList<Item> items;
    if (switchedOn("IF_COLLECT"))
        items.append({collect(), QStringLiteral("ICON_Collect")});
    if (switchedOn("IF_HOSPITAL_INFO"))
        items.append({hospitalization(), QStringLiteral("ICON_HospitalizationList")});
    items.append({share(), QStringLiteral("icon_share")});
    // One phone number is enough for the contact row; the pop-up is given both, either possibly
    // empty.
    if (!companyPhone().isEmpty() || !hospitalPhone().isEmpty())
        items.append({contact(), QStringLiteral("ICON_CustomeService")});
    items.append({feedback(), QStringLiteral("icon_Feedback")});
    return items;
}
