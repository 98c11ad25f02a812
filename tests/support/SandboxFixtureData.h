#pragma once

#include "sandbox-service/FixtureStore.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <gtest/gtest.h>

// The demo's answers, as the sandbox sends them, for the tests of the readers
// that take them: a reader and the sandbox must agree on every answer.
namespace SandboxFixtureData {

// The `data` of the sandbox's answer to funcode for these arguments.
inline QJsonValue data(const char *funcode, const QJsonObject &args = {})
{
    const FixtureStore store(QStringLiteral(PC_SANDBOX_FIXTURES_DIR));
    QJsonObject answer;
    EXPECT_EQ(store.answer(QString::fromLatin1(funcode), args, QDateTime::currentMSecsSinceEpoch(), &answer),
              FixtureStore::Lookup::Found)
        << funcode;
    return answer.value(QStringLiteral("data"));
}

} // namespace SandboxFixtureData
