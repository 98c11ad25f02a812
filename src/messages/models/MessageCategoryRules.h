#pragma once

#include "models/HospitalParameters.h"
#include "registration/models/RegistrationModel.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// Rules of the message category screens that need no window.
class MessageCategoryRules
{
public:
    // The registration list request: "100902" with the chosen hospital in the
    // single-hospital build, else "100901".
    static QString registrationListFuncode(int appMode);
    static QJsonObject registrationListArgs(int appMode, const QString &psnId, const QString &appImei,
                                            const QString &selectHosId);

    // The unread report (101601) with the total read now and the time in "%f" seconds.
    static QJsonObject unreadReportArgs(const QString &psnId, const QString &badge, double nowSeconds);

    // The first registration of the list with the reminder's order.
    static std::optional<SingleRegistration> registrationFor(const RegistrationModel &list, const QString &orderId);
    // The order may be paid from the message: the chosen hospital's HOS_PAYOR
    // is 1 and the order is unpaid.
    static bool ifPay(const SingleRegistration &registration, const HospitalParameters &chosen);
    // What the order detail is opened with.
    static QVariantMap orderDetailProperties(const SingleRegistration &registration, const HospitalParameters &chosen);
    // The fields the message store fills a reminder from.
    static QJsonObject storeRecord(const SingleRegistration &registration);

    static QString queueText(const QString &beforeNum);
    // "您于yyyy/MM/dd的反馈意见:" and "回复于yyyy/MM/dd:" from stored date columns.
    static QString feedbackLine(const QString &dateColumn);
    static QString replyLine(const QString &operateTimeColumn);
};
