#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

// Answers of the readers' tables written as JSON text: objects, but also
// null, lists, texts and numbers, which a document alone cannot hold.
namespace ReaderAnswers {

inline QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace ReaderAnswers
