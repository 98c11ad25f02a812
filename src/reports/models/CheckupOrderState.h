#pragma once

#include <QString>

// The states of a checkup order by its orderStatus (read as an integer, a
// missing one 0): their labels, shown by the order detail, and the list's
// stamps, pictures named "stat-" and the label.
class CheckupOrderState
{
public:
    static QString label(int orderStatus);
    static QString stamp(int orderStatus);

    static QString unpaid() { return QStringLiteral("未付费"); }
};
