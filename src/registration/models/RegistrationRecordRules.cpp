/*
 * Turns a SingleRegistration's raw fields into the texts and status stamp the record screens show,
 * reading hospital parameters such as HOS_PAYOR, PAY_MODE and IF_SHOW_GH_NUMBER where the wording
 * depends on the hospital. Status comes from the record's numeric state through two tables:
 * orderStatusName gives the status word, while stampOf gives the stamp's order type and picture,
 * which statusStamp then adjusts for the hospital. Most getters turn an absent text into empty
 * text, 未知 or "1" through the small helpers below.
 */
#include "registration/models/RegistrationRecordRules.h"

#include "platform/foundation/ServiceCalendar.h"
#include "platform/json/IntegerValue.h"
#include "registration/models/HalfDay.h"

#include <QStringList>

namespace {

int number(const QString &text)
{
    // Integer reading shared by the rules here for registerType, categor and ampm.
    return IntegerValue::of(QJsonValue(text.isNull() ? QString() : text));
}

// The stamp of a state, before the hospital's parameters.
RegistrationRecordRules::Stamp stampOf(int state)
{
    // orderType groups states: 1 unpaid, 2 refunded, 3 registered, 4 visited, 5 stopped, 6 missed,
    // 7 failed, 8 cancelled, 0 any other; statusStamp re-pictures only groups 2 and 3.
    switch (state) {
    case 10:
    case 60:
        return {1, QStringLiteral("stat-未付费")};
    case 30:
    case 31:
    case 32:
    case 40:
    case 41:
    case 42:
    case 43:
        return {2, QStringLiteral("stat-已退号")};
    case 0:
    case 50:
    case 51:
        return {3, QStringLiteral("stat-已挂号")};
    case 70:
        return {4, QStringLiteral("stat-已就诊")};
    case 90:
        return {5, QStringLiteral("stat-停诊")};
    case 80:
    case 81:
        return {6, QStringLiteral("stat-已过号")};
    case 20:
        return {7, QStringLiteral("stat-失败")};
    case 21:
    case 45:
        return {8, QStringLiteral("stat-已取消")};
    default:
        return {0, QStringLiteral("stat-未知")};
    }
}

QString orElseEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString orElseOne(const QString &text)
{
    return text.isNull() ? QStringLiteral("1") : text;
}

} // namespace

QString RegistrationRecordRules::orderStatusName(const SingleRegistration &record, const HospitalParameters &chosen)
{
    // An order without a state is of none: 0 is 已挂号.
    const std::optional<int> s = record.state();
    // No state gives 未知 before any parameter is read.
    if (!s)
        return QStringLiteral("未知");
    const int t = number(record.registerType);
    const int payor = chosen.number(QStringLiteral("HOS_PAYOR"));
    switch (*s) {
    case 0:
    case 51:
        // States 0 and 51 read 已预约 for registerType 4 or HOS_PAYOR 2; state 50 is 已挂号 regardless.
        return (t == 4 || payor == 2) ? QStringLiteral("已预约") : QStringLiteral("已挂号");
    case 50:
        return QStringLiteral("已挂号");
    case 10:
    case 60:
        return QStringLiteral("未付费");
    case 20:
        return QStringLiteral("失败");
    case 21:
    case 45:
        return QStringLiteral("已取消");
    case 30:
    case 31:
    case 32:
    case 41:
    case 42:
    case 43: {
        const int payMode = chosen.number(QStringLiteral("PAY_MODE"));
        // E.g. state 31 with PAY_MODE 2 reads 已取消, with PAY_MODE 1, HOS_PAYOR 1 and type 1 it
        // reads 已退号; state 40 below is always 已退号.
        return (t == 4 || payor == 2 || payMode == 2) ? QStringLiteral("已取消") : QStringLiteral("已退号");
    }
    case 40:
        return QStringLiteral("已退号");
    case 70:
        return QStringLiteral("已就诊");
    case 80:
    case 81:
        return QStringLiteral("已过号");
    case 90:
        return QStringLiteral("停诊");
    default:
        return QStringLiteral("未知");
    }
}

RegistrationRecordRules::Stamp RegistrationRecordRules::statusStamp(const SingleRegistration &record,
                                                                    const HospitalParameters &hospital)
{
    // An order without a state is of none: 0 is 已挂号.
    const std::optional<int> state = record.state();
    // No state takes the unknown stamp, type 0, which neither rule below touches.
    Stamp stamp = state ? stampOf(*state) : Stamp{0, QStringLiteral("stat-未知")};
    const int t = number(record.registerType);
    const int payor = hospital.number(QStringLiteral("HOS_PAYOR"));
    const int payMode = hospital.number(QStringLiteral("PAY_MODE"));
    // Only the picture changes, never orderType: e.g. state 50 with HOS_PAYOR 2 keeps type 3 but
    // shows stat-已预约.
    if (stamp.orderType == 3 && (t == 4 || payor == 2))
        stamp.picture = QStringLiteral("stat-已预约");
    // Every state of group 2 is re-pictured as 已取消 when registerType is 4, HOS_PAYOR is 2 or
    // PAY_MODE is 2.
    if (stamp.orderType == 2 && (t == 4 || payor == 2 || payMode == 2))
        stamp.picture = QStringLiteral("stat-已取消");
    return stamp;
}

QString RegistrationRecordRules::halfDayName(const QString &ampm)
{
    const QString name = HalfDay::name(number(ampm));
    // An ampm whose code has no name, outside 1 to 5, shows 未知.
    return name.isEmpty() ? QStringLiteral("未知") : name;
}

QString RegistrationRecordRules::dateText(const SingleRegistration &record)
{
    // A null date text from ServiceCalendar becomes empty text, so the formats below get a
    // non-null part.
    return orElseEmpty(ServiceCalendar::slashedDate(ServiceCalendar::dateFromDigits(record.appointmentDate)));
}

QString RegistrationRecordRules::appointmentTime(const SingleRegistration &record, const HospitalParameters &hospital)
{
    const QString date = dateText(record);
    const QString half = halfDayName(record.ampm);
    // The clock time is added only when the hospital's IF_SHOW_GH_NUMBER is 1 and the record
    // carries one: date, two spaces, half-day, one space, time.
    if (hospital.number(QStringLiteral("IF_SHOW_GH_NUMBER")) == 1 && !record.appointmentTime.isEmpty())
        return QStringLiteral("%1  %2 %3").arg(date, half, record.appointmentTime);
    return QStringLiteral("%1  %2").arg(date, half);
}

QString RegistrationRecordRules::appointmentDateTime(const SingleRegistration &record)
{
    const QString date = dateText(record);
    const QString half = halfDayName(record.ampm);
    // With a time the parts are date, half-day, time; without one the weekday goes between date
    // and half-day, all joined by two spaces.
    if (!record.appointmentTime.isEmpty())
        return QStringLiteral("%1  %2  %3").arg(date, half, record.appointmentTime);
    return QStringLiteral("%1  %2  %3")
        .arg(date, weekdayFromDate(ServiceCalendar::dateFromDigits(record.appointmentDate)), half);
}

QString RegistrationRecordRules::weekdayFromDate(const QDate &date)
{
    return orElseEmpty(ServiceCalendar::weekdayName(date));
}

QString RegistrationRecordRules::registerTypeName(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("预约挂号");
    case 2:
        return QStringLiteral("当日挂号");
    case 3:
        return QStringLiteral("实时挂号");
    case 4:
        return QStringLiteral("预约");
    default:
        // Any other type, 0 included, gives empty non-null text, which RegistrationRecordRow shows
        // as [].
        return QStringLiteral("");
    }
}

QString RegistrationRecordRules::registerTypeName(const SingleRegistration &record)
{
    return registerTypeName(number(record.registerType));
}

QString RegistrationRecordRules::categoryName(const SingleRegistration &record)
{
    // A categorName present even as empty text wins; otherwise categor 1 reads 普通门诊 and any other
    // reading 专家门诊.
    if (!record.categorName.isNull())
        return record.categorName;
    return number(record.categor) == 1 ? QStringLiteral("普通门诊") : QStringLiteral("专家门诊");
}

QString RegistrationRecordRules::appointmentNumber(const SingleRegistration &record)
{
    return orElseEmpty(record.appointmentNumber);
}

QString RegistrationRecordRules::numNo(const SingleRegistration &record)
{
    return orElseEmpty(record.numNo);
}

QString RegistrationRecordRules::phone(const SingleRegistration &record)
{
    // The model keeps only texts: a null or non-text phone arrives unset.
    return record.phone.isEmpty() ? QStringLiteral("") : record.phone;
}

QString RegistrationRecordRules::name(const SingleRegistration &record, const QString &signedInName)
{
    // A non-null name on the record wins even when empty; otherwise the signed-in name, or empty
    // text.
    if (!record.name.isNull())
        return record.name;
    return orElseEmpty(signedInName);
}

QString RegistrationRecordRules::clinicNotice(const SingleRegistration &record)
{
    // hisResult takes precedence over clinicNotice; an empty one counts as absent.
    if (!record.hisResult.isEmpty())
        return record.hisResult;
    if (!record.clinicNotice.isEmpty())
        return record.clinicNotice;
    return QStringLiteral("");
}

QString RegistrationRecordRules::ifEvaluate(const SingleRegistration &record)
{
    // An absent flag reads as "1", the same as a record that may not be evaluated.
    return orElseOne(record.ifEvaluate);
}

QString RegistrationRecordRules::ifAlreadyEvaluate(const SingleRegistration &record)
{
    return orElseOne(record.ifAlreadyEvaluate);
}
