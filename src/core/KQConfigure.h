#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Per-hospital parameters from the stored table `HosConfigure`: the chosen
// (or given) hospital's own row first, else the region-wide default rows.
// A null text means "no value"; callers read an empty answer as 0 or unset.
class KQConfigure
{
public:
    static QString configure(const QString &code);
    static QString configure(const QString &code, const QJsonValue &hosId);

    // Every code of the table with what configure() answers for it: the
    // value a rule takes instead of reading the table. Empty without a table.
    static QHash<QString, QString> parameters();
    static QHash<QString, QString> parameters(const QJsonValue &hosId);

    // The table as the service sent it; anything but rows stores an empty table.
    static void saveTable(const QJsonValue &rows);
    // The parameter list's answer (10010701): its rows under "list".
    static void saveAnswer(const QJsonObject &answer);
};
