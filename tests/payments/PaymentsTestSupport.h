#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// What the payment tests share: the chosen hospital, its parameter rows and
// order answers as the service sends them.
namespace PaymentsTest {

// Stores the hospital choice and the signed-in person.
void signInAndChoose(const QString &hosId = QStringLiteral("1001"));
// The parameter table with the given rows for hospital "1001".
void setParameters(const QList<QPair<QString, QString>> &rows);
// An order answer (100903) with the given fields over a complete unpaid order.
QJsonObject orderAnswer(const QJsonObject &fields = {});

} // namespace PaymentsTest
