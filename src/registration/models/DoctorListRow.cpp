/*
 * Reads one schemeList entry into a DoctorListRow by copying ten keys as text, then derives from
 * those fields the row's caption texts, its booking button and the doctor screen's arguments. The
 * derived methods only read fields, so any order of calls after from works.
 */
#include "registration/models/DoctorListRow.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/StateValue.h"
#include "platform/json/ServiceValue.h"
#include "registration/models/DoctorInfoRules.h"

DoctorListRow DoctorListRow::from(const QJsonObject &entry)
{
    const auto text = [&entry](QStringView key) { return ServiceValue::text(entry.value(key)); };
    DoctorListRow row;
    row.docId = text(u"docId");
    row.docName = text(u"docName");
    row.docTitleName = text(u"docTitleName");
    row.goodat = text(u"goodat");
    row.docPhoto = text(u"docPhoto");
    row.schDate = text(u"schDate");
    row.schStateName = text(u"schStateName");
    row.schState = text(u"schState");
    row.schId = text(u"schId");
    row.categor = text(u"categor");
    return row;
}

QString DoctorListRow::datesText() const
{
    // schDate is shown as given after the caption, without reformatting.
    return QStringLiteral("可预约：%1").arg(schDate);
}

QString DoctorListRow::goodAtText() const
{
    return DoctorInfoRules::goodAtText(goodat);
}

DoctorListRow::ButtonLook DoctorListRow::buttonLook() const
{
    // A row without a state shows the button as for any state not named here.
    const std::optional<int> state = StateValue::of(QStringView(schState));
    if (!state)
        return ButtonLook::Normal;
    // 1 is Full, 2 Waiting, 3 Hidden; any other number, such as 0 or 4, keeps Normal.
    switch (*state) {
    case 1:
        return ButtonLook::Full;
    case 2:
        return ButtonLook::Waiting;
    case 3:
        return ButtonLook::Hidden;
    default:
        return ButtonLook::Normal;
    }
}

DoctorListRow::DoctorScreen DoctorListRow::doctorScreen(int ghRegType, const QString &displayByGroup) const
{
    DoctorScreen screen{docId, categor, ghRegType, docName, std::nullopt};
    // schId is set only when displayByGroup reads as the integer 1; any other reading leaves it
    // unset.
    if (IntegerValue::of(displayByGroup) == 1)
        screen.schId = schId;
    return screen;
}
