#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>
#include <functional>

// The one source of "now". Tests fix or advance it.
class Clock
{
public:
    static qint64 nowMSecs();   // milliseconds since 1970 UTC
    static double nowSeconds(); // seconds since 1970 UTC, fractional
    static QDateTime now();     // in the service's time zone, Asia/Shanghai

    static QTimeZone serviceTimeZone();

    static void setFixedMSecs(qint64 msecs);
    static void advanceMSecs(qint64 msecs);
    static void useSystem();

    // Called on the main thread after a test sets, advances or releases the
    // clock, so tickers on the app clock catch up at once.
    static int addChangeListener(std::function<void()> listener);
    static void removeChangeListener(int id);
};
