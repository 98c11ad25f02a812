/*
 * Turns a pushed payload into a JSON object, checks its field types and files it into the message
 * store. fromPayload drops empty bytes, invalid UTF-8 and any text that is not a JSON object.
 * isWellFormed then checks messageType, time and data, and checks further keys only for types 1 to
 * 4. file repeats that check and passes types 1 to 4 to that type's LocalDBManager insert.
 * notificationText reads data.message without any check.
 */
#include "messages/stores/PushMessage.h"

#include "messages/stores/LocalDBManager.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/JsonText.h"
#include "platform/json/ServiceValue.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>
#include <limits>

namespace {

// A value filed as text: absent, null, a text or a number.
bool isScalar(const QJsonValue &value)
{
    // An undefined value counts, so a missing key passes; only a present array, object or bool
    // fails.
    return value.isUndefined() || value.isNull() || value.isString() || value.isDouble();
}

bool scalarKeys(const QJsonObject &object, std::initializer_list<const char *> keys)
{
    // Stops at the first key holding an array, object or bool; an empty key list gives true.
    for (const char *key : keys)
        if (!isScalar(object.value(QLatin1String(key))))
            return false;
    return true;
}

}

std::optional<int> PushMessage::messageType(const QJsonObject &message)
{
    const QJsonValue type = message.value(QStringLiteral("messageType"));
    if (const std::optional<qint64> whole = IntegerValue::whole(type)) {
        // A whole number outside int gives nothing rather than wrapping: 3000000000 fits a qint64
        // but not an int.
        if (*whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(*whole);
    }
    // A text is trimmed first, so " 4 " reads 4, while "4.0" or "4a" fail toInt and give nothing.
    if (type.isString()) {
        bool ok = false;
        const int value = type.toString().trimmed().toInt(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

bool PushMessage::isWellFormed(const QJsonObject &message)
{
    const std::optional<int> type = messageType(message);
    if (!type)
        return false;
    // time may be absent or null, but an array, object or bool rejects the message.
    if (!isScalar(message.value(QStringLiteral("time"))))
        return false;
    const QJsonValue dataValue = message.value(QStringLiteral("data"));
    if (!dataValue.isObject())
        return false;
    const QJsonObject data = dataValue.toObject();
    // data.message is checked for every type, since notificationText reads it for any message.
    if (!scalarKeys(data, {"message"}))
        return false;
    // Types 1 and 4 share the orderId check; any other type needs no more than the checks above.
    switch (*type) {
    case 1:
    case 4:
        return scalarKeys(data, {"orderId"});
    case 2:
        return scalarKeys(data, {"content", "operateTime", "userContent"});
    case 3: {
        // queuingBean may be missing or null; when present it must be an object whose ten keys are
        // all scalar.
        const QJsonValue queue = data.value(QStringLiteral("queuingBean"));
        if (queue.isUndefined() || queue.isNull())
            return true;
        return queue.isObject()
               && scalarKeys(queue.toObject(), {"ampm", "ampmName", "beforeNum", "curNo", "deptName", "docName",
                                                "hosId", "hosName", "no", "visitDate"});
    }
    default:
        return true; // not filed, but still announced
    }
}

std::optional<QJsonObject> PushMessage::fromPayload(const QByteArray &payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    // hasError reports invalid UTF-8, so malformed bytes drop the message rather than being parsed
    // with replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(payload);
    if (decoder.hasError() || text.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = JsonText::parse(text.toUtf8(), &error);
    // A top-level array or scalar is dropped as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QString PushMessage::notificationText(const QJsonObject &message)
{
    // A data value that is no object turns into an empty object here, so the lookup yields an
    // undefined value that ServiceValue::text receives.
    const QJsonValue text = message.value(QStringLiteral("data")).toObject().value(QStringLiteral("message"));
    return ServiceValue::text(text);
}

bool PushMessage::file(const QJsonObject &message, LocalDBManager &store)
{
    if (!isWellFormed(message))
        return false;
    // isWellFormed has already produced a type, so the optional holds a value here.
    switch (*messageType(message)) {
    case 1:
        store.insertRegistrationRemindWithDic(message);
        return true;
    case 2:
        store.insertFeedBackWithDic(message);
        return true;
    case 3:
        store.insertLineNumberWithDic(message);
        return true;
    case 4:
        store.insertVisitDocWithDic(message);
        return true;
    // Other types pass isWellFormed and are announced, but nothing files them, so the answer is
    // false.
    default:
        return false;
    }
}
