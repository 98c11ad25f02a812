#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <functional>

// Asks the service whether a newer version of the app exists (100104).
class UpdateVersion
{
public:
    static UpdateVersion &sharedManager();

    // The answer's data on success; failures are silent.
    void GetUpdateInfoWithSuccess(std::function<void(const QJsonValue &data)> success);

    static QJsonObject requestParameters();

private:
    UpdateVersion() = default;
};
