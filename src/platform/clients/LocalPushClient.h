#pragma once

#include "platform/clients/PushClient.h"
#include "platform/clients/PushClientDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <QByteArray>
#include <QStringList>

// The push client on a machine without a push service: it accepts every call
// and stays idle, so no client id and no payload ever arrive on their own.
// Tests (and a demo) hand it a client id or a payload to deliver, exactly as
// a service would. A demo can also leave messages waiting at the "service"
// for a person: the payload files of the folder named by the person's id in a
// folder of waiting messages (PATIENT_CLIENT_PUSH_SAMPLES, read at start),
// delivered as offline messages when that person is signed in and the app
// asks, each file once per data root.
class LocalPushClient : public PushClient
{
public:
    void start(const QString &appId, const QString &appKey, const QString &appSecret,
               PushClientDelegate *delegate) override;
    bool isStarted() const override { return m_started; }
    void registerDeviceToken(const QString &deviceToken) override { m_deviceToken = deviceToken; }
    void resume() override { ++m_resumeCount; }
    QString clientId() const override { return m_clientId; }

    QString appId() const { return m_appId; }
    QString deviceToken() const { return m_deviceToken; }
    int resumeCount() const { return m_resumeCount; }

    // As the service would: false while the client is not started.
    bool reportClientId(const QString &clientId);
    bool deliverPayload(const QByteArray &payload, const QString &taskId = QString(),
                        const QString &messageId = QString(), bool offline = false);

    // The folder of waiting payloads: one folder per person id, each holding
    // that person's payloads ("*.json", one payload per file); empty for none.
    void setWaitingFolder(const QString &folder) { m_waitingFolder = folder; }
    QString waitingFolder() const { return m_waitingFolder; }
    // Delivers, in file name order, the payloads waiting for this person that
    // were not delivered before under this data root; how many were delivered
    // (0 while not started, or for an id that is not a plain name).
    int deliverWaiting(const QString &personId);
    // Whether an id can name a person's folder: letters, digits, "-" and "_" only.
    static bool isPlainPersonId(const QString &personId);

private:
    static QString deliveredRecordPath();
    static QStringList deliveredFiles();
    static void recordDelivered(const QStringList &files);

    // The app delegate, forgotten if it goes first.
    WeakDelegate<PushClientDelegate> m_delegate;
    QString m_waitingFolder;
    bool m_started = false;
    QString m_appId;
    QString m_deviceToken;
    QString m_clientId;
    int m_resumeCount = 0;
};
