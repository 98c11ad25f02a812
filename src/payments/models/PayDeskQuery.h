#pragma once

#include "payments/models/ChargeRecord.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

// The one state query a pay desk sends after back was pressed, and where the
// patient lands after its answer. The hospital is the order's own when the
// opener handed it over, else the chosen one the screen read.
class PayDeskQuery
{
public:
    enum class Kind { Registration, Checkup, Charge, Settlement };
    enum class Landing {
        Opener,           // the pay desk closes
        NoticeThenOpener, // "状态处理中，请稍后查询", then the pay desk closes
        BelowOpener,      // the pay desk and the screen that opened it close
    };

    struct Order
    {
        QString orderId;       // registration
        QString platCheckupId; // checkup
        ChargeRecord costDic;  // by-date charge
        QString platOrderId;   // settlement
        QString hosId;         // the order's hospital, when known
        QString totalCost;     // settlement: the charge's total as its row gave it
    };

    // What the screen reads of the settings when it asks.
    struct Stored
    {
        QString hosId; // the chosen hospital
        QString psnId;
        QString idCard;
    };

    // By what the opener set: order id, else checkup id, else the charge record.
    static Kind kindOf(const Order &order, bool settlementDesk);

    static QString funcode(Kind kind);
    // Without "sysCode": the request scope adds it, except for the checkup query.
    static QJsonObject args(Kind kind, const Order &order, const Stored &stored);
    static bool sendsSystemCode(Kind kind) { return kind != Kind::Checkup; }
    // What the opener handed over of the record asked, by which an answer
    // naming none is told (AskedRecord): a charge's total.
    static QHash<QString, QString> handedOver(Kind kind, const Order &order);

    // state: the answer's orderStatus (registration, checkup) or payState
    // (charges), as its record's reader read it.
    static Landing landing(Kind kind, int state);
    static QString processingText() { return QStringLiteral("状态处理中，请稍后查询"); }

private:
    static QString hospital(const Order &order, const Stored &stored);
};
