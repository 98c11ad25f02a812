#pragma once

#include "support/ScreenHarness.h"

#include <QJsonObject>
#include <QString>

// Message screens through the screen-test harness, over a real message store
// in the harness's data root, with a person signed in. One per case.
class MessageTestWorld : public ScreenHarness
{
public:
    MessageTestWorld();

    static void signOut();

    // Push messages as the push service sends them, filed by the real filing path.
    static void fileRegistration(const QString &orderId, qint64 ms,
                                 const QString &message = QStringLiteral("您有一个预约挂号"));
    static void fileVisit(const QString &orderId, qint64 ms, const QString &message = QStringLiteral("请按时就诊"));
    static void fileFeedBack(qint64 ms, qint64 operateMs, const QString &reply, const QString &userContent);
    static void fileQueueCall(qint64 ms, const QJsonValue &beforeNum);
    static void fileMedication(qint64 ms, const QString &message);

    // Noon UTC of a December 2026 day: the same calendar day in every device time zone.
    static qint64 decemberNoon(int day);
};
