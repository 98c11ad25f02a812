#pragma once

#include <QString>

class PushClientDelegate;

// The remote push service client as the app sees it: started with the app's
// id, key and secret and a delegate; told the device token; resumed on a
// background fetch; reports a client id and delivers payloads through the
// delegate, on the main thread.
class PushClient
{
public:
    virtual ~PushClient() = default;

    // The process-wide client: the local one unless a test put another in place.
    static PushClient &shared();
    // Not owned; nullptr brings the local client back.
    static void setShared(PushClient *client);

    virtual void start(const QString &appId, const QString &appKey, const QString &appSecret,
                       PushClientDelegate *delegate) = 0;
    virtual bool isStarted() const = 0;
    virtual void registerDeviceToken(const QString &deviceToken) = 0;
    virtual void resume() = 0;
    // Empty until the service has registered this device.
    virtual QString clientId() const = 0;
};
