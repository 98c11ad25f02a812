#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <functional>

// The service's condition lists (100108), kept in memory for the process.
class KQConditions
{
public:
    static KQConditions &sharedManager();

    // Replaces the lists and then calls completion, only on success; a failed
    // load keeps the old lists and calls nothing.
    void loadConditions(std::function<void()> completion);
    // The first list with exactly this code; Undefined when there is none.
    QJsonValue getConditionByCode(const QString &code) const;

    QJsonArray arrConditions;

private:
    KQConditions() = default;
};
