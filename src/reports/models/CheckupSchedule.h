#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// A day and half day a checkup package can be had on (schemeList of
// 102412). Texts as sent, a number as its digits.
struct CheckupSchedule
{
    QString schDate; // yyyyMMdd, sent as the order's resDate
    QString ampmName;

    // A day without a date that reads as one (eight digits of a day) is
    // none: it is not offered.
    static std::optional<CheckupSchedule> from(const QJsonObject &schedule);

    bool operator==(const CheckupSchedule &) const = default;
};
