/*
 * Keeps an order's creation time and a count of elapsed seconds on the service's clock. start()
 * and resync() set that count from a server time; each tick() reads it, advances it by one, and
 * turns the remaining seconds into the label text.
 */
#include "common/PaymentWindowRule.h"

QDateTime PaymentWindowRule::parse(const QString &text)
{
    // Both times are read in one zone, so only their difference matters.
    QDateTime value = QDateTime::fromString(text, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // Marking both times as UTC keeps local zone rules, such as a daylight change, out of secsTo
    // between them.
    value.setTimeSpec(Qt::UTC);
    return value;
}

bool PaymentWindowRule::start(const QString &createTime, const QString &serverTime)
{
    const QDateTime created = parse(createTime);
    const QDateTime server = parse(serverTime);
    // A failed start clears the creation time, so isKnown() is false and tick() returns an empty
    // Tick that is not timed out.
    m_elapsed = 0;
    if (!created.isValid() || !server.isValid()) {
        m_created = QDateTime();
        return false;
    }
    m_created = created;
    m_elapsed = created.secsTo(server);
    return true;
}

void PaymentWindowRule::resync(const QString &serverTime)
{
    const QDateTime server = parse(serverTime);
    if (m_created.isValid() && server.isValid())
        m_elapsed = m_created.secsTo(server);
}

PaymentWindowRule::Tick PaymentWindowRule::tick()
{
    Tick result;
    if (!m_created.isValid())
        return result;
    // Post-increment: the first tick uses the count as set. Created 10:00:00 with server 10:10:00
    // gives 600 elapsed and 1199 remaining, shown as "19分59秒…"; the next tick shows 1198.
    const qint64 elapsed = m_elapsed++;
    const qint64 remaining = windowSeconds - elapsed;
    const qint64 shown = remaining < 1 ? 0 : remaining;
    const qint64 minutes = shown / 60;
    const qint64 seconds = shown - 60 * minutes;
    result.text = QStringLiteral("%1分%2秒后未支付订单将失效！")
                      .arg(minutes, 2, 10, QLatin1Char('0'))
                      .arg(seconds, 2, 10, QLatin1Char('0'));
    result.highlighted = 6;
    // Zero remaining already counts as the end, and the whole timed-out text is highlighted.
    if (remaining < 1) {
        result.text = timedOutText();
        result.highlighted = int(result.text.size());
        result.timedOut = true;
    }
    return result;
}
