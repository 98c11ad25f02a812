#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The update check's answer (100104): whether a newer version exists, where
// to get it and whether it is required.
struct UpdateInfo
{
    int update = 0;      // 1: a newer version exists
    QString url;         // the download address
    int forceUpdate = 0; // 1: the update is required
    QString versionInfo; // what is new, the service's words in the offer's alert

    bool offersUpdate() const { return update == 1; }
    bool isRequired() const { return forceUpdate == 1; }

    // No data offers nothing; an answer that is no object is refused.
    static std::optional<UpdateInfo> from(const QJsonValue &answer);

    bool operator==(const UpdateInfo &) const = default;
};
