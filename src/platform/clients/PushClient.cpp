/*
 * Chooses the process-wide push client: a replacement pointer set by setShared wins over the
 * built-in LocalPushClient.
 */
#include "platform/clients/PushClient.h"

#include "platform/clients/LocalPushClient.h"

namespace {
PushClient *&pushReplacement()
{
    static PushClient *client = nullptr;
    return client;
}
}

PushClient &PushClient::shared()
{
    static LocalPushClient local;
    return pushReplacement() ? *pushReplacement() : local;
}

void PushClient::setShared(PushClient *client)
{
    pushReplacement() = client;
}
