#pragma once

#include "reports/models/CheckupPackageItem.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One checkup package of the chosen hospital (102403), as its detail shows
// it and the booking form books it. Texts as sent, a number as its digits.
struct CheckupPackageDetail
{
    QString packageCode;
    QString packageName;
    QString price; // an amount, read as money where shown
    QString fitPeople;
    QString introduce;
    QString notice;
    QString afterSaleService;
    QList<CheckupPackageItem> itemList;
    // packageCode, packageName and price as the answer holds them: the order
    // sends them back unchanged (a number stays a number).
    QJsonObject orderKeys;

    // No data is a package of nothing; an answer that is no object is refused.
    static std::optional<CheckupPackageDetail> from(const QJsonValue &answer);

    bool operator==(const CheckupPackageDetail &) const = default;
};
