#pragma once

#include "models/HospitalParameters.h"
#include "registration/models/ScheduleSlot.h"
#include "registration/models/SingleSch.h"
#include "registration/models/SubmittedRegistration.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The confirm screen's rules: its titles, the visit-time line, the card rule
// of the submit button, the arguments of the submission (100710) and the
// order detail it opens. The screen holds the state and gives the values
// read elsewhere (Context); these only derive.
class RegistrationSubmission
{
public:
    // What the submit button does under the hospital's card rule.
    enum class SubmitStep { CardQuestion, ChooseCardFirst, Confirm, Nothing };

    // The person and the card of a user-information answer (100203): the one
    // flagged default, else the first.
    struct Person
    {
        QString name;
        QString idCard;
        QString mobile;
        QString cardType; // empty when the user has no card
        QString cardNumber;
        QString cardText; // "诊疗卡(0001)" or "无"
    };

    // One card of the user, as the user information lists it.
    struct Card
    {
        QString cardType;
        QString cardTypeName;
        QString cardNumber;
        bool isDefault = false; // the one the patient chose
    };
    // The person and the card to use: the one flagged default, else the first.
    static Person person(const QString &name, const QString &idCard, const QString &mobile, const QList<Card> &cards);

    // What the rules read besides the schedule, as the screen found it.
    struct Context
    {
        HospitalParameters parameters; // the chosen hospital's
        QString hosId;                 // the chosen hospital
        QString hosName;
        QString deptName; // the chosen department
        QString psnId;    // the signed-in person
        QString realName;
        QString sysCode; // the app's system code
        QString appImei; // this installation
        int appMode = 0; // 1: one hospital's build
    };

    // HOS_MUST_CARD; 0 without a table.
    static int hosMustCard(const Context &context);
    static QString screenTitle(const Context &context, int ghRegType); // "挂号信息" / "预约信息"
    static QString submitTitle(const Context &context, int ghRegType); // "立即挂号" / "立即预约"
    static QString orderTitle(const Context &context, int ghRegType);  // "挂号详情" / "预约详情"
    static bool showsHospitalRow(const Context &context);

    // "yyyy/MM/dd 上午 <slot>" or "yyyy/MM/dd 周X 上午" without a slot.
    static QString visitTimeLine(const SingleSch &sch, const std::optional<ScheduleSlot> &slot);
    // "是否预约%@医生".
    static QString confirmMessage(const SingleSch &sch);
    static SubmitStep submitStep(int hosMustCard, const QString &cardNumber);

    // The schedule's regFee + fee added as decimals, with two decimals: the
    // price bar shows it and the booking sends it ("20.50"); none when either
    // is no amount, and the booking has no price.
    static std::optional<QString> scheduleFee(const SingleSch &sch);
    // The real cost is asked (100727) for same-day registrations when IF_REAL_COST reads 0.
    static bool asksRealCost(const Context &context, int ghRegType);
    static QJsonObject realCostArgs(const Context &context, const SingleSch &sch);

    // The time-sharing type after a rebuild: the table's value, else the previous one.
    static int timeSharingType(const Context &context, int previous);
    // startTime, endTime, numNo, appointmentNumber and timeDesc from the slot.
    static void writeSlotKeys(const Context &context, QJsonObject &args, int timeSharingType, int ghRegType,
                              const std::optional<ScheduleSlot> &slot);
    // Every key of the submission, written over what args holds.
    static void writeArgs(const Context &context, QJsonObject &args, const SingleSch &sch, int ghRegType,
                          const Person &person, int timeSharingType, const std::optional<ScheduleSlot> &slot,
                          const QString &fee);

    // The order detail after a successful submission, from the answer's data
    // (its title is orderTitle()).
    static QVariantMap orderDetailProperties(const Context &context, const SubmittedRegistration &submitted);
    // The order detail of an unpaid order the service reported.
    static QVariantMap unpaidOrderProperties(const Context &context, const QString &orderId);
    // Whether an unpaid order opens its detail (else the registration records).
    static bool opensUnpaidOrder(const Context &context);
    // Whether those records are the chosen hospital's (the one-hospital
    // build) rather than every hospital's.
    static bool recordsOfChosenHospital(const Context &context);
};
