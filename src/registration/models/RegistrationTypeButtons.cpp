/*
 * Holds the fixed table of the four registration-type buttons and the rules the notice page
 * applies to them. These rules cover lookup by tag, whether the hospital's reservation-type text
 * offers a button, the notice title, and where a press leads.
 */
#include "registration/models/RegistrationTypeButtons.h"

#include "platform/json/IntegerValue.h"

QList<RegistrationTypeButtons::Button> RegistrationTypeButtons::buttons()
{
    // Entry order is tag, ghRegType, digit, objectName, title, event, label; tags 3 to 6 map in
    // order to types 1 to 4.
    static const QList<Button> all{
        {3, 1, QStringLiteral("1"), QStringLiteral("appointmentRegisterButton"), QStringLiteral("预约挂号"),
         QStringLiteral("appointmentRegisterButtonClick"), QStringLiteral("预约挂号按钮的点击次数")},
        {4, 2, QStringLiteral("2"), QStringLiteral("currentDayRegisterButton"), QStringLiteral("当日挂号"),
         QStringLiteral("todayRegisterButtonClick"), QStringLiteral("当日挂号按钮的点击次数")},
        {5, 3, QStringLiteral("3"), QStringLiteral("realTimeRegisterButton"), QStringLiteral("实时挂号"),
         QStringLiteral("reservationRegisterButtonClick"), QStringLiteral("实时挂号按钮的点击次数")},
        {6, 4, QStringLiteral("4"), QStringLiteral("appointmentButton"), QStringLiteral("预约"),
         QStringLiteral("noPayAppointRegButtonClick"), QStringLiteral("预约按钮的点击次数")},
    };
    return all;
}

const RegistrationTypeButtons::Button *RegistrationTypeButtons::buttonForTag(int tag)
{
    // A static copy lives for the whole program, so the pointer returned below stays valid after
    // the call.
    static const QList<Button> all = buttons();
    for (const Button &button : all)
        if (button.tag == tag)
            return &button;
    return nullptr;
}

int RegistrationTypeButtons::ghRegTypeForTag(int tag)
{
    const Button *button = buttonForTag(tag);
    return button ? button->ghRegType : 0;
}

bool RegistrationTypeButtons::isOffered(const QString &reservationType, const Button &button)
{
    // A plain substring test: "12" offers the buttons with digits 1 and 2, and an empty digit
    // never matches.
    return !button.digit.isEmpty() && reservationType.contains(button.digit);
}

QString RegistrationTypeButtons::noticeTitle(const QString &payMode)
{
    return IntegerValue::of(payMode) == 2 ? QStringLiteral("用户须知") : QStringLiteral("挂号须知");
}

RegistrationTypeButtons::Next RegistrationTypeButtons::next(RegistrationNote::FromTag fromTag, int fromSingleHosOrArea)
{
    // A doctor or favourite-doctor opener goes to the doctor screen whatever fromSingleHosOrArea
    // holds; otherwise 0 and 1 choose, and any other value leads nowhere.
    if (fromTag == RegistrationNote::FromTag::Doctor || fromTag == RegistrationNote::FromTag::FavouriteDoctor)
        return Next::DoctorScreen;
    if (fromSingleHosOrArea == 0)
        return Next::DepartmentChoice;
    if (fromSingleHosOrArea == 1)
        return Next::DoctorList;
    return Next::Nothing;
}

QString RegistrationTypeButtons::agreeFirstMessage()
{
    return QStringLiteral("阅读并同意声明后才能挂号");
}
