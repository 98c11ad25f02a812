#pragma once

#include <QJsonObject>
#include <QString>

// A checkup report of the signed-in person's list (reportList of 102501).
// Texts as sent, a number as its digits.
struct CheckupReportEntry
{
    QString reportId;    // asked for by its detail
    QString checkupDate; // yyyy-MM-dd, a time may follow
    QString packageName;

    static CheckupReportEntry from(const QJsonObject &entry);

    bool operator==(const CheckupReportEntry &) const = default;
};
