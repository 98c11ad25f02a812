#pragma once

#include "payments/models/ChargeRecord.h"
#include "payments/models/VisitDateGroup.h"
#include "payments/models/VisitRecord.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// What the outpatient charge screens show and send, apart from any widget:
// the texts of dates and payment states, and the records handed
// from the visit list to the charge list, the detail and the pay desk.
class OutpatientChargeRules
{
public:
    // A stored card number that only says no card is chosen ("未设置默认卡", "请选择诊疗卡").
    static bool isPlaceholderCardNumber(const QString &number);

    // Weekday 1 (Sunday) to 7, a whole number read strictly, as "星期日" … "星期六";
    // nothing for other values.
    static QString weekdayName(const QString &weekday);
    // A visit date ("yyyyMMdd" or "yyyy-MM-dd") as "yyyy-MM-dd 星期X"; an unreadable date as it came.
    static QString dateWithWeekday(const QString &resDate);
    // "yyyy-MM-dd" rewritten as "yyyyMMdd"; anything else unchanged.
    static QString eightDigitDate(const QString &resDate);
    // "yyyy/MM/dd HH:mm:ss" as "yyyy-MM-dd HH:mm"; anything else as it came.
    static QString createTimeText(const QString &createTime);

    // How a payment state shows on a detail.
    struct StateView
    {
        bool known = false; // other values leave the detail as it was
        QString text;
        bool unpaid = false; // red text
        bool payButton = false;
        bool timeoutAlert = false; // by-date flow: "支付超时，请重新支付", then back
        bool qrItem = false;       // by-date flow: the paid charge's QR item
    };
    static StateView settlementState(int payState);
    static StateView byDateState(int payState);
    static QString timeoutMessage() { return QStringLiteral("支付超时，请重新支付"); }

    // By-date flow: the visit handed to the charge list (the visit with its group's date and patient).
    static VisitRecord visitRecord(const VisitDateGroup &group, const VisitRow &visit);
    // The charge handed to the detail; segment 0 is the unpaid list.
    static ChargeRecord chargeRecord(const VisitRecord &visit, const ChargeRow &charge, int segment);
    // 102102 of a by-date charge.
    static QJsonObject byDateDetailArgs(const ChargeRecord &charge, const QString &hosId);
    // 102105 of a by-date charge; total as the detail shows it, extend as the detail's answer gave it.
    static QJsonObject byDatePayArgs(const ChargeRecord &charge, const QString &hosId, const QString &idCard,
                                     const QString &total, const QJsonArray &extend);
};
