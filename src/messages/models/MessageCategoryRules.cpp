/*
 * Builds the requests, lookups and texts of the message category screens from plain values. It
 * covers the registration list request and the unread report, finds the registration that matches
 * a reminder's order, and derives what the order detail and the message store receive from it. It
 * also makes the queue and feedback lines. Every function is static and keeps no state, and the
 * date lines go through MessageDates.
 */
#include "messages/models/MessageCategoryRules.h"

#include "messages/models/MessageDates.h"
#include "registration/models/RegistrationRecordRules.h"

QString MessageCategoryRules::registrationListFuncode(int appMode)
{
    // Any appMode other than 1 gets "100901", so 0, 2 or a negative mode all take that branch.
    return appMode == 1 ? QStringLiteral("100902") : QStringLiteral("100901");
}

QJsonObject MessageCategoryRules::registrationListArgs(int appMode, const QString &psnId, const QString &appImei,
                                                       const QString &selectHosId)
{
    QJsonObject args{{QStringLiteral("psnId"), psnId}, {QStringLiteral("appImei"), appImei}};
    // hosId is added only in mode 1, the same test that picks the funcode above; other modes send
    // just psnId and appImei.
    if (appMode == 1)
        args.insert(QStringLiteral("hosId"), selectHosId);
    return args;
}

QJsonObject MessageCategoryRules::unreadReportArgs(const QString &psnId, const QString &badge, double nowSeconds)
{
    // "%f" writes six decimals, so 1765000000.5 seconds is sent as "1765000000.500000". badge goes
    // as the text it was given, not as a number.
    return {{QStringLiteral("psnId"), psnId},
            {QStringLiteral("badge"), badge},
            {QStringLiteral("uploadTime"), QString::asprintf("%f", nowSeconds)}};
}

std::optional<SingleRegistration> MessageCategoryRules::registrationFor(const RegistrationModel &list,
                                                                        const QString &orderId)
{
    // A reminder without an order leads nowhere, even to a record without one.
    if (orderId.isEmpty())
        return std::nullopt;
    // Linear scan in list order; when several registrations share the order id, the first one is
    // returned.
    for (const SingleRegistration &registration : list.list)
        if (registration.orderId == orderId)
            return registration;
    return std::nullopt;
}

bool MessageCategoryRules::ifPay(const SingleRegistration &registration, const HospitalParameters &chosen)
{
    // Both must hold. The status name comes from RegistrationRecordRules with the same hospital
    // parameters and is compared character for character, so any other wording of that status
    // gives false.
    return chosen.number(QStringLiteral("HOS_PAYOR")) == 1
           && RegistrationRecordRules::orderStatusName(registration, chosen) == QStringLiteral("未付费");
}

QVariantMap MessageCategoryRules::orderDetailProperties(const SingleRegistration &registration,
                                                        const HospitalParameters &chosen)
{
    // ifMyMessagePush is true on every call; ifPay is computed with the same chosen hospital
    // passed here.
    return {{QStringLiteral("appointmentNumber"), registration.appointmentNumber},
            {QStringLiteral("orderId"), registration.orderId},
            {QStringLiteral("hosId"), registration.hosId},
            {QStringLiteral("ifPay"), ifPay(registration, chosen)},
            {QStringLiteral("ifMyMessagePush"), true}};
}

QJsonObject MessageCategoryRules::storeRecord(const SingleRegistration &registration)
{
    // LocalDBManager::updateRegistrationRows reads these keys by name and expects appointmentDate
    // as "yyyyMMdd". A renamed key binds no value for its column.
    return {{QStringLiteral("orderId"), registration.orderId},
            {QStringLiteral("hosName"), registration.hosName},
            {QStringLiteral("deptName"), registration.deptName},
            {QStringLiteral("docName"), registration.docName},
            {QStringLiteral("appointmentDate"), registration.appointmentDate},
            {QStringLiteral("appointmentTime"), registration.appointmentTime}};
}

QString MessageCategoryRules::queueText(const QString &beforeNum)
{
    // beforeNum is inserted unchecked; an empty text leaves a blank where the number goes.
    return QStringLiteral("您好，您前面的就诊人数还有%1人，请安排时间至相应就诊区就诊！").arg(beforeNum);
}

QString MessageCategoryRules::feedbackLine(const QString &dateColumn)
{
    // dayText reads the column as milliseconds. An unreadable column gives 0 seconds and so the
    // first day of 1970 in the service zone.
    return QStringLiteral("您于%1的反馈意见:").arg(MessageDates::dayText(dateColumn));
}

QString MessageCategoryRules::replyLine(const QString &operateTimeColumn)
{
    return QStringLiteral("回复于%1:").arg(MessageDates::dayText(operateTimeColumn));
}
