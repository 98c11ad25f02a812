#include "service/TokenRecord.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"
#include "platform/json/IntegerValue.h"

#include <QJsonValue>
#include <limits>

namespace {

const QString kToken = QStringLiteral("token");
const QString kConnTime = QStringLiteral("connTime");
const QString kTimeout = QStringLiteral("timeout");

} // namespace

QJsonObject TokenRecord::stored()
{
    return UserDefaultsUtils::valueWithKey(kToken).toObject();
}

void TokenRecord::store(const QJsonValue &data)
{
    // Only what the gate and the envelope read: an answer may carry anything
    // else, and every later settings write would carry it too.
    if (!data.isObject()) {
        UserDefaultsUtils::removeValueWithKey(kToken);
        return;
    }
    const QJsonObject answer = data.toObject();
    QJsonObject record;
    for (const QString &key : {kToken, kConnTime, kTimeout}) {
        const QJsonValue value = answer.value(key);
        if (!value.isUndefined())
            record.insert(key, value);
    }
    UserDefaultsUtils::saveValue(record, kToken);
}

qint64 TokenRecord::expirySeconds(const QJsonObject &record)
{
    const QJsonValue connTimeValue = record.value(kConnTime);
    // A moment beyond the 64-bit millisecond range is no moment at all: the
    // record counts as expired, so the next call renews it.
    if (!IntegerValue::fits64(connTimeValue))
        return std::numeric_limits<qint64>::min();
    const qint64 connTime = IntegerValue::of64(connTimeValue);
    const qint32 timeout = IntegerValue::of(record.value(kTimeout));
    return connTime / 1000 + qint64(timeout); // C++ division truncates toward zero
}

bool TokenRecord::isExpired(const QJsonObject &record, double nowSeconds)
{
    return !(nowSeconds < double(expirySeconds(record)));
}

bool TokenRecord::storedIsExpired()
{
    return isExpired(stored(), Clock::nowSeconds());
}
