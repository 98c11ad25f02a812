#include "service/TokenRecord.h"

#include "common/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"

#include <QJsonValue>
#include <cmath>

namespace {

qint64 readInt64(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        return std::isfinite(d) ? qint64(d) : 0;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok);
        return ok ? parsed : 0;
    }
    return 0;
}

} // namespace

QJsonObject TokenRecord::stored()
{
    return UserDefaultsUtils::valueWithKey(QStringLiteral("token")).toObject();
}

void TokenRecord::store(const QJsonValue &data)
{
    UserDefaultsUtils::saveValue(data, QStringLiteral("token"));
}

qint64 TokenRecord::expirySeconds(const QJsonObject &record)
{
    const qint64 connTime = readInt64(record.value(QStringLiteral("connTime")));
    const qint32 timeout = qint32(readInt64(record.value(QStringLiteral("timeout"))));
    return connTime / 1000 + qint64(timeout);   // C++ division truncates toward zero
}

bool TokenRecord::isExpired(const QJsonObject &record, double nowSeconds)
{
    return !(nowSeconds < double(expirySeconds(record)));
}

bool TokenRecord::storedIsExpired()
{
    return isExpired(stored(), Clock::nowSeconds());
}
