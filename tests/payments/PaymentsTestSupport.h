#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// What the payment tests share: order answers as the service sends them.
namespace PaymentsTest {

// An order answer (100903) with the given fields over a complete unpaid order.
QJsonObject orderAnswer(const QJsonObject &fields = {});

} // namespace PaymentsTest
