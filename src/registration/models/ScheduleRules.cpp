/*
 * Turns a SingleSch's text fields into display lines, fallbacks and flow choices. Numeric texts
 * are read through IntegerValue and states through StateValue. schDate reduces the date to eight
 * digits, which weekdayCharacter and dateLine then slice or parse. afterScheduleTap combines the
 * sign-in check, the HOS_GH_TIME_SHARING_TYPE table entry and slotScreenSkipped to pick the next
 * screen.
 */
#include "registration/models/ScheduleRules.h"

#include "platform/foundation/ServiceCalendar.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/StateValue.h"

namespace {

int scheduleNumber(const QString &text)
{
    return IntegerValue::of(QStringView(text));
}

} // namespace

QString ScheduleRules::schDate(const SingleSch &sch)
{
    if (sch.schDate.isNull())
        return QString();
    // Only slashes are removed; digits separated any other way are kept as they are.
    QString digits = sch.schDate;
    return digits.remove(QLatin1Char('/'));
}

QString ScheduleRules::ampmName(const QString &ampm)
{
    switch (scheduleNumber(ampm)) {
    case 1:
        return QStringLiteral("上午");
    case 2:
        return QStringLiteral("下午");
    case 3:
        return QStringLiteral("白天");
    case 4:
        return QStringLiteral("晚上");
    case 5:
        return QStringLiteral("昼夜");
    default:
        return QStringLiteral("");
    }
}

QString ScheduleRules::docName(const SingleSch &sch)
{
    // Only a null name gets the default, and that default itself counts as an ordinary clinic
    // under isOrdinaryClinicName; an empty name stays empty.
    return sch.docName.isNull() ? QStringLiteral("普通医生") : sch.docName;
}

QString ScheduleRules::deptName(const SingleSch &sch, const QString &chosenDeptName)
{
    return sch.deptName.isNull() ? chosenDeptName : sch.deptName;
}

QString ScheduleRules::categorName(const SingleSch &sch)
{
    if (!sch.categorName.isNull())
        return sch.categorName;
    // The category is read as a number, so anything but 1, including unreadable text, gives 专家门诊.
    return scheduleNumber(sch.categor) == 1 ? QStringLiteral("普通门诊") : QStringLiteral("专家门诊");
}

QString ScheduleRules::docId(const SingleSch &sch)
{
    return sch.docId.isNull() ? QStringLiteral("") : sch.docId;
}

QString ScheduleRules::docTitle(const SingleSch &sch)
{
    return sch.docTitle.isNull() ? QStringLiteral("") : sch.docTitle;
}

QString ScheduleRules::weekdayCharacter(const QString &digits)
{
    static const QString names[] = {QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
                                    QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                    QStringLiteral("六")};
    const int day = ServiceCalendar::weekday(ServiceCalendar::dateFromDigits(digits));
    // Weekday 1 maps to 日 and 7 to 六; any value outside 1 to 7 gives an empty text.
    return day >= 1 && day <= 7 ? names[day - 1] : QStringLiteral("");
}

QString ScheduleRules::dateLine(const SingleSch &sch)
{
    const QString date = schDate(sch);
    // A null or short date gives empty pieces around the dashes instead of an error.
    return QStringLiteral("%1-%2-%3 周%4 %5")
        .arg(date.mid(0, 4), date.mid(4, 2), date.mid(6, 2), weekdayCharacter(date), ampmName(sch.ampm));
}

ScheduleRules::ButtonLook ScheduleRules::buttonLook(const QString &schState)
{
    // A schedule without a state is none of them: 0 would open it for booking.
    const std::optional<int> state = StateValue::of(QStringView(schState));
    if (!state)
        return ButtonLook::Unchanged;
    // States 0 to 3 map to the four looks; any other number leaves the button as it is.
    switch (*state) {
    case 0:
        return ButtonLook::Open;
    case 1:
        return ButtonLook::Full;
    case 2:
        return ButtonLook::Waiting;
    case 3:
        return ButtonLook::Hidden;
    default:
        return ButtonLook::Unchanged;
    }
}

QString ScheduleRules::scheduleFuncode(const QString &schId, int ghRegType)
{
    // A non-null schId, even an empty one, selects the group function whatever the type; without
    // one, each of types 1 to 4 has its own code and any other type gives a null text.
    if (!schId.isNull())
        return QStringLiteral("100707");
    switch (ghRegType) {
    case 1:
        return QStringLiteral("10070201");
    case 2:
        return QStringLiteral("10070401");
    case 3:
        return QStringLiteral("10070601");
    case 4:
        return QStringLiteral("10071701");
    default:
        return QString();
    }
}

bool ScheduleRules::isOrdinaryClinicName(const QString &docName)
{
    // A name that is exactly "普通" already counts as ordinary.
    return docName.size() >= 2 && docName.startsWith(QStringLiteral("普通"));
}

bool ScheduleRules::slotScreenSkipped(const HospitalParameters &parameters, int ghRegType)
{
    // Each type reads its own parameter and skips only on value 1; unknown types never skip.
    switch (ghRegType) {
    case 1:
        return parameters.number(QStringLiteral("DAY_PARTING_N_REGISTER")) == 1;
    case 2:
        return parameters.number(QStringLiteral("DAY_PARTING_TODAY_REG")) == 1;
    case 3:
        return parameters.number(QStringLiteral("DAY_PARTING_REAL_TIME_REG")) == 1;
    case 4:
        return parameters.number(QStringLiteral("DAY_PARTING_APPIONTMENT")) == 1;
    default:
        return false;
    }
}

ScheduleRules::Next ScheduleRules::afterScheduleTap(const HospitalParameters &parameters, int ghRegType, bool signedIn)
{
    // Sign-in is checked before any parameter, so a signed-out tap always leads to SignIn.
    if (!signedIn)
        return Next::SignIn;
    const std::optional<int> sharing = parameters.tableNumber(QStringLiteral("HOS_GH_TIME_SHARING_TYPE"));
    if (!sharing)
        return Next::Confirm;
    // Example: sharing 2, type 2 and DAY_PARTING_TODAY_REG 1 give Confirm, while sharing 2 without
    // that parameter gives NumberGrid; sharing values outside 1 to 3 give Nothing.
    switch (*sharing) {
    case 3:
        return slotScreenSkipped(parameters, ghRegType) ? Next::Confirm : Next::TimeList;
    case 2:
        return slotScreenSkipped(parameters, ghRegType) ? Next::Confirm : Next::NumberGrid;
    case 1:
        return Next::Confirm;
    default:
        return Next::Nothing;
    }
}
