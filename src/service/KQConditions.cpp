/*
 * Loads the condition lists with function code 100108 through HandlerBusiness and hands the
 * answer's JSON to ConditionLists.
 */
#include "service/KQConditions.h"

#include "core/ConditionLists.h"
#include "platform/foundation/AppConfig.h"
#include "service/HandlerBusiness.h"

#include <QJsonObject>

KQConditions &KQConditions::sharedManager()
{
    static KQConditions manager;
    return manager;
}

QJsonObject KQConditions::requestArguments()
{
    return QJsonObject{{QStringLiteral("code"), QStringLiteral("GLPT")}};
}

void KQConditions::takeConditions(const QJsonValue &data)
{
    ConditionLists::take(data);
}

void KQConditions::loadConditions(std::function<void()> completion, ServiceFailure failure, ServiceComplete ended)
{
    QJsonObject args = requestArguments();
    // The system code from AppConfig goes beside the fixed code, and both are sent under `args`.
    args.insert(QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode")));
    HandlerBusiness::VantorServiceWithFuncode(
        funcode(), {{QStringLiteral("args"), args}},
        [this, completion = std::move(completion)](const QVariant &data, const QString &) {
            // data holds a QJsonValue because VantorServiceWithFuncode asks for JSON; capturing
            // this holds up because the manager is a function-local static kept until exit.
            takeConditions(data.value<QJsonValue>());
            if (completion)
                completion();
        },
        std::move(failure), std::move(ended));
}
