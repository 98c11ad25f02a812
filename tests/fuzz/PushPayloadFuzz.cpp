// The push payload handler: a payload as the push service delivers it, read
// and, when accepted, filed into the message store and announced.
#include "FuzzTarget.h"

#include "messages/stores/LocalDBManager.h"
#include "messages/stores/PushMessage.h"

#include <cstdlib>

PC_FUZZ_JSON_MUTATOR(0)

PC_FUZZ_TARGET(fuzzPushPayload)
{
    fuzzSetUpOnce();
    const QByteArray payload(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QJsonObject> message = PushMessage::fromPayload(payload);
    if (!message)
        return 0;
    if (!PushMessage::isWellFormed(*message))
        std::abort();   // accepted messages are well formed by definition
    PushMessage::file(*message, LocalDBManager::sharedManager());
    (void)PushMessage::notificationText(*message);
    (void)LocalDBManager::sharedManager().getUnReadNum();
    return 0;
}
