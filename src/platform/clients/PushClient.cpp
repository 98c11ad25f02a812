#include "platform/clients/PushClient.h"

#include "platform/clients/LocalPushClient.h"

namespace {
PushClient *&replacement()
{
    static PushClient *client = nullptr;
    return client;
}
}

PushClient &PushClient::shared()
{
    static LocalPushClient local;
    return replacement() ? *replacement() : local;
}

void PushClient::setShared(PushClient *client)
{
    replacement() = client;
}
