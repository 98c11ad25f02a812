#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

class LocalDBManager;

// A pushed message as the push service delivers it: the UTF-8 text of a JSON
// object {"messageType", "time", "data": {...}}. Any such object is announced;
// only one whose fields have the types the message store files is filed.
// A payload that is no JSON object is dropped whole.
class PushMessage
{
public:
    static std::optional<QJsonObject> fromPayload(const QByteArray &payload);
    // Whether the object has every field filing reads in a usable form.
    static bool isWellFormed(const QJsonObject &message);

    // messageType as a whole number: an integral number or a numeric text.
    static std::optional<int> messageType(const QJsonObject &message);
    // The text of the local notification: `message` of `data`.
    static QString notificationText(const QJsonObject &message);
    // Files a well-formed message into the message store by its type; false
    // when it is not well formed or its type is not filed.
    static bool file(const QJsonObject &message, LocalDBManager &store);
};
