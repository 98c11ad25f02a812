#include "platform/json/AskedRecord.h"
#include "registration/models/CheckInResult.h"
#include "registration/models/SingleRegistration.h"
#include "registration/models/SubmittedRegistration.h"
#include "support/UnrulyWords.h"

#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The order asked, its words as they came: a record of the order needs its id, state, kind and fee.
SingleRegistration order(QJsonObject answer)
{
    answer.insert(QStringLiteral("orderId"), QStringLiteral("GH1"));
    answer.insert(QStringLiteral("orderStatus"), QStringLiteral("0"));
    answer.insert(QStringLiteral("registerType"), QStringLiteral("1"));
    answer.insert(QStringLiteral("fee"), QStringLiteral("15.00"));
    return SingleRegistration::from(answer, AskedRecord{QStringLiteral("GH1")}).value();
}

} // namespace

// What the service says to the patient inside an answer's data (the booking's
// word on an unpaid order, the hospital's on a new order, a check-in's result,
// an order's notes) is cleaned as the answer is read, as the envelope's
// words are, so no screen shows it as it came.
TEST(ServiceWordsInAnswersTest, WordsInsideAnAnswerAreCleanedAsItIsRead)
{
    const struct
    {
        const char *key;
        std::function<QString(const QJsonObject &)> read;
    } fields[] = {
        {"messageOut", [](const QJsonObject &a) { return SubmittedRegistration::from(a).value().messageOut; }},
        {"hosReturn", [](const QJsonObject &a) { return SubmittedRegistration::from(a).value().hosReturn; }},
        {"resultMessage", [](const QJsonObject &a) { return CheckInResult::from(a).value().resultMessage; }},
        {"hisResult", [](const QJsonObject &a) { return order(a).hisResult; }},
        {"clinicNotice", [](const QJsonObject &a) { return order(a).clinicNotice; }},
    };
    for (const auto &field : fields) {
        SCOPED_TRACE(field.key);
        const QString key = QString::fromLatin1(field.key);
        EXPECT_EQ(field.read(QJsonObject{{key, UnrulyWords::sent()}}), UnrulyWords::shown());
        EXPECT_EQ(field.read(QJsonObject{{key, QStringLiteral("请提前30分钟\n到二楼候诊")}}),
                  QStringLiteral("请提前30分钟\n到二楼候诊"));
        EXPECT_EQ(field.read(QJsonObject{{key, 20}}), QStringLiteral("20"));
    }
}
