#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The 30-minute payment window of an unpaid order, judged on the service's
// clock: the elapsed seconds start from the answer's server time minus the
// order's creation time and grow by one each tick; the phone's own clock
// never enters. A fresh answer sets the elapsed time again.
class PaymentWindowRule
{
public:
    static constexpr qint64 windowSeconds = 1799;

    struct Tick
    {
        QString text;          // the label's text
        int highlighted = 0;   // leading characters shown in red
        bool timedOut = false; // the window has just ended
    };

    // Both times as the service writes them, "yyyy/MM/dd HH:mm:ss". Without
    // both the window is not known (false): nothing is counted, neither from
    // nothing nor from the phone's clock, and no tick says a time or an end.
    bool start(const QString &createTime, const QString &serverTime);
    // A server time that cannot be read keeps the count of the ticks.
    void resync(const QString &serverTime);
    Tick tick();

    bool isKnown() const { return m_created.isValid(); }
    qint64 elapsed() const { return m_elapsed; }

    static QString timedOutText() { return QStringLiteral("订单支付超时，请重新下单"); }
    static QDateTime parse(const QString &text);

private:
    QDateTime m_created;
    qint64 m_elapsed = 0;
};
