#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// A checkup order: a row of the orders list (102407) and the order of its
// detail (102408), which reads the examinee's keys too. Texts as sent, a
// number as its digits.
struct CheckupOrder
{
    QString platCheckupId;
    std::optional<int> orderStatus; // read as a state: none when it is no whole number
    QString packageName;
    QString allprice; // an amount as sent, read as money where it is shown
    QString resDate;  // yyyyMMdd
    QString orderTime;
    QString patName;
    std::optional<int> sex; // a whole number, 1 male; none when it is no whole number
    QString cardId;
    QString phone;
    QString marriage; // codes of the condition lists MARRIAGE_TYPE and CONCEIVE_TYPE
    QString pregnant;
    QString serverTime; // the service's clock, yyyy/MM/dd HH:mm:ss

    static CheckupOrder from(const QJsonObject &order);

    bool operator==(const CheckupOrder &) const = default;
};
