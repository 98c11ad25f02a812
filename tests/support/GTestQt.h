/*
 * PrintTo overloads that gtest uses to print Qt strings, string lists and JSON values in failure
 * messages, with JSON objects and arrays in compact form.
 */
#pragma once

// Readable gtest failure messages for Qt values.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &value, std::ostream *os)
{
    *os << '"' << value.toStdString() << '"';
}

inline void PrintTo(const QStringList &value, std::ostream *os)
{
    *os << '[' << value.join(QStringLiteral(", ")).toStdString() << ']';
}

inline void PrintTo(const QJsonValue &value, std::ostream *os)
{
    if (value.isObject())
        *os << QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
    else if (value.isArray())
        *os << QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    else
        *os << value.toVariant().toString().toStdString() << " (type " << int(value.type()) << ')';
}
