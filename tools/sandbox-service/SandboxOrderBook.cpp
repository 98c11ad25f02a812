#include "sandbox-service/SandboxOrderBook.h"

#include <QJsonArray>

namespace {

QString orderText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return QString();
}

bool isUnpaid(const QString &status)
{
    return status == QLatin1String("10") || status == QLatin1String("60");
}

} // namespace

void SandboxOrderBook::record(const QString &funcode, const QJsonObject &args)
{
    const QString orderId = orderText(args.value(QStringLiteral("orderId")));
    if (orderId.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (funcode == QLatin1String("100712"))
        m_status.insert(orderId, QStringLiteral("21"));
    else if (funcode == QLatin1String("100728"))
        m_status.insert(orderId, QStringLiteral("40"));
}

QJsonObject SandboxOrderBook::applyToOrder(QJsonObject order, const PaidCheck &isPaid) const
{
    const QString orderId = orderText(order.value(QStringLiteral("orderId")));
    if (orderId.isEmpty())
        return order;
    QString status;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        status = m_status.value(orderId);
    }
    if (!status.isEmpty())
        order.insert(QStringLiteral("orderStatus"), status);
    else if (isPaid && isPaid(orderId) && isUnpaid(orderText(order.value(QStringLiteral("orderStatus")))))
        order.insert(QStringLiteral("orderStatus"), QStringLiteral("0"));
    return order;
}

QJsonObject SandboxOrderBook::apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                                    const PaidCheck &isPaid) const
{
    if (answer.value(QStringLiteral("code")).toInt(-1) != 0)
        return answer;
    QJsonObject result = answer;
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    if (funcode == QLatin1String("100903")) {
        if (orderText(data.value(QStringLiteral("orderId"))).isEmpty())
            data.insert(QStringLiteral("orderId"), orderText(args.value(QStringLiteral("orderId"))));
        result.insert(QStringLiteral("data"), applyToOrder(data, isPaid));
    } else if (funcode == QLatin1String("100901") || funcode == QLatin1String("100902")) {
        QJsonArray list;
        for (const QJsonValue &entry : data.value(QStringLiteral("list")).toArray())
            list.append(entry.isObject() ? QJsonValue(applyToOrder(entry.toObject(), isPaid)) : entry);
        data.insert(QStringLiteral("list"), list);
        result.insert(QStringLiteral("data"), data);
    }
    return result;
}
