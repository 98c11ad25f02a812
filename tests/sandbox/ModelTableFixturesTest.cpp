#include "accounts/models/AccountsModels.h"
#include "health/models/HealthModels.h"
#include "hospitals/models/HospitalsModels.h"
#include "payments/models/PaymentsModels.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ModelRegistry.h"
#include "registration/models/RegistrationModels.h"
#include "reports/models/ReportsModels.h"
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"
#include "service/ModelTable.h"

#include <QJsonObject>
#include <QMetaType>
#include <gtest/gtest.h>

// Every model class the model table names for a function code is one the
// build registers, and reads the demo's answers of that code: a model that
// lost a property the service sends, or gained a required one it does not,
// fails here. What a model read and wrote out, it reads again.

namespace {

void registerEveryModel()
{
    AccountsModels::registerAll();
    HospitalsModels::registerAll();
    RegistrationModels::registerAll();
    PaymentsModels::registerAll();
    ReportsModels::registerAll();
    HealthModels::registerAll();
}

QJsonObject written(const QVariant &model)
{
    const QMetaObject *meta = model.metaType().metaObject();
    return meta ? JsonModelMapper::toJson(*meta, model.constData()) : QJsonObject();
}

} // namespace

TEST(ModelTableFixturesTest, EveryNamedModelReadsItsDemoAnswersAndWhatItWrites)
{
    registerEveryModel();
    const ModelRegistry &registry = ModelRegistry::instance();
    const FixtureStore store(SandboxSettings::defaultFixturesDir());
    const QHash<QString, QString> table = ModelTable::build();
    int decoded = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QString &funcode = it.key();
        const QString &className = it.value();
        if (className.isEmpty())
            continue;
        EXPECT_TRUE(registry.contains(className))
            << funcode.toStdString() << " names " << className.toStdString() << ", which no subsystem registers";
        for (const QJsonObject &answer : store.answers(funcode, 0)) {
            const QJsonValue data = answer.value(QStringLiteral("data"));
            if (answer.value(QStringLiteral("code")).toInt() != 0 || !data.isObject())
                continue; // a refusal or an answer without a model
            const QVariant model = registry.create(className, data);
            ASSERT_TRUE(model.isValid()) << funcode.toStdString() << ": " << className.toStdString()
                                         << " does not read the demo's answer";
            const QVariant again = registry.create(className, written(model));
            ASSERT_TRUE(again.isValid()) << className.toStdString() << " does not read what it wrote";
            ++decoded;
        }
    }
    EXPECT_GT(decoded, 0) << "the demo answers no model at all";
}
