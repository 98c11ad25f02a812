#pragma once

#include "reports/models/CheckupPackageItem.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

struct AskedRecord;

// One checkup package of the chosen hospital (102403), as its detail shows
// it and the booking form books it. Texts as sent, a number as its digits.
struct CheckupPackageDetail
{
    QString packageCode;
    QString packageName;
    QString price; // an amount as sent, read as money where shown
    QString fitPeople;
    QString introduce;
    QString notice;
    QString afterSaleService;
    QList<CheckupPackageItem> itemList;
    // packageCode, packageName and price as the answer holds them: the order
    // sends them back unchanged (a number stays a number).
    QJsonObject orderKeys;

    // The package asked, bought from its detail: an answer without the
    // package's code or its price (missing, empty, no amount), or naming
    // another package, is refused, as is one that is no object (no data too).
    static std::optional<CheckupPackageDetail> from(const QJsonValue &answer, const AskedRecord &asked);

    bool operator==(const CheckupPackageDetail &) const = default;
};
