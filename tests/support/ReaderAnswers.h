#pragma once

#include "platform/json/JsonText.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>

// Answers of the readers' tables written as JSON text: objects, but also
// null, lists, texts and numbers, which a document alone cannot hold. They
// are parsed as the app parses an answer.
namespace ReaderAnswers {

inline QJsonValue json(const char *text)
{
    return JsonText::parse(QByteArray("[") + text + "]").array().at(0);
}

} // namespace ReaderAnswers
