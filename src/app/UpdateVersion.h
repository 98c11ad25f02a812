#pragma once

#include "app/UpdateInfo.h"

#include <QJsonObject>
#include <functional>

// Asks the service whether a newer version of the app exists (100104).
class UpdateVersion
{
public:
    static UpdateVersion &sharedManager();

    // The answer on success; failures, and an answer that is no offer, are silent.
    void GetUpdateInfoWithSuccess(std::function<void(const UpdateInfo &info)> success);

    static QJsonObject requestParameters();

private:
    UpdateVersion() = default;
};
