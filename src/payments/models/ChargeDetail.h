#pragma once

#include "payments/models/ChargeItem.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

struct AskedRecord;

// One outpatient charge and its payment state (102102), as both charge
// details and the pay desks read it.
struct ChargeDetail
{
    int payState = 0;  // 0 paid, 1 unpaid, 2 failed, 3 payable at once
    QString totalCost; // with two decimals
    QString patName;
    QString cardNumber;
    QString cardTypeName;
    QString createTime; // "yyyy/MM/dd HH:mm:ss"
    QList<ChargeItem> costList;
    QString transactNo;
    QString invoiceNum;
    QString age;
    QString qrValue;
    QJsonArray extend; // handed back unread with the payment

    // The charge asked: an answer without its payment state or its total
    // (missing, empty or no state, no amount) is refused (the service no
    // longer knows the charge), as is one that is no object. The answer names
    // no charge: its total must be the one the opener handed over (asked's
    // "totalCost", the charge's row), else it is another charge.
    static std::optional<ChargeDetail> from(const QJsonValue &answer, const AskedRecord &asked);

    bool operator==(const ChargeDetail &) const = default;
};
