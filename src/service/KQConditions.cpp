#include "service/KQConditions.h"

#include "platform/foundation/AppConfig.h"
#include "service/HandlerBusiness.h"

#include <QJsonObject>

KQConditions &KQConditions::sharedManager()
{
    static KQConditions manager;
    return manager;
}

void KQConditions::loadConditions(std::function<void()> completion, ServiceFailure failure, ServiceComplete ended)
{
    const QJsonObject args{{QStringLiteral("code"), QStringLiteral("GLPT")},
                           {QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}};
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100108"), {{QStringLiteral("args"), args}},
        [this, completion = std::move(completion)](const QVariant &data, const QString &) {
            arrConditions = data.value<QJsonValue>().toArray();
            if (completion)
                completion();
        },
        std::move(failure), std::move(ended));
}

QJsonValue KQConditions::getConditionByCode(const QString &code) const
{
    for (const QJsonValue &list : arrConditions) {
        const QJsonValue listCode = list.toObject().value(QStringLiteral("code"));
        if (listCode.isString() && listCode.toString() == code)
            return list;
    }
    return QJsonValue(QJsonValue::Undefined);
}
