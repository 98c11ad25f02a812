#pragma once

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
};
