#pragma once

#include "service/ServiceCallbacks.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>

// Loads the service's condition lists (100108) into ConditionLists, where
// they stay for the process.
class KQConditions
{
public:
    static KQConditions &sharedManager();

    // Replaces the lists and then calls completion, only on success; a failed
    // load keeps the old lists and never calls completion. ended runs first
    // whenever the request ends, failure as the service client reports it,
    // so a caller can end its busy state and tell the user.
    void loadConditions(std::function<void()> completion, ServiceFailure failure = {}, ServiceComplete ended = {});
    // What a screen sends to load the lists through its own request scope
    // (the system code is added there), and what it hands back on success.
    static QString funcode() { return QStringLiteral("100108"); }
    static QJsonObject requestArguments();
    void takeConditions(const QJsonValue &data);

private:
    KQConditions() = default;
};
