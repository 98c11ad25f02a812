// The push payload handler: a payload as the push service delivers it, read
// and, when it is a JSON object, announced and, when well formed, filed.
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
    // Only a well-formed message is filed.
    if (PushMessage::file(*message, LocalDBManager::sharedManager()) && !PushMessage::isWellFormed(*message))
        std::abort();
    (void)PushMessage::notificationText(*message);
    (void)LocalDBManager::sharedManager().getUnReadNum();
    return 0;
}
