#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

// The four basic indicators the editor offers: their rows, picker titles and
// choices, and what the save (101521) sends for each.
class BasicIndicatorTable
{
public:
    // "身高", "体重", "血型", "RH".
    static QStringList keys();
    static QString pickerTitle(const QString &key);
    static QStringList choices(const QString &key);
    // The row's detail: "无" as it is, heights with "cm", weights with "kg".
    static QString detailText(const QString &key, const QString &value);
    // What is sent for a value: "无" or a missing value as the empty text.
    static QString valueToSend(const QString &value);
    // Where the picker opens: the value's row, else the first.
    static int initialRow(const QString &key, const QString &valueToSend);
    // The save's arguments: psnId and the four values to send.
    static QJsonObject saveArguments(const QString &psnId, const QMap<QString, QString> &info);
};
