/*
 * Keeps a locked list of the verification messages the sandbox would have sent. `record` looks the
 * code up in a fixed table, builds an entry with the phone, purpose and time, and appends it.
 * `sent` returns a copy of the list. Codes not in the table are ignored.
 */
#include "sandbox-service/SandboxOutbox.h"

#include "platform/json/ServiceValue.h"

namespace {

struct Message
{
    const char *funcode;
    const char *phoneArgument;
    const char *purpose;
};

// Each code names the argument its phone is in; the card code carries it in telNumber rather than
// phone.
const Message kMessages[] = {
    {"100202", "phone", "sign-up"},         {"10021301", "phone", "forgotten password"},
    {"100211", "phone", "password change"}, {"100220", "phone", "phone binding"},
    {"100223", "telNumber", "card adding"},
};

const Message *messageOf(const QString &funcode)
{
    for (const Message &message : kMessages)
        if (funcode == QLatin1String(message.funcode))
            return &message;
    return nullptr;
}

} // namespace

bool SandboxOutbox::isMessage(const QString &funcode)
{
    return messageOf(funcode) != nullptr;
}

void SandboxOutbox::record(const QString &funcode, const QJsonObject &args, qint64 nowMSecs)
{
    const Message *message = messageOf(funcode);
    if (!message)
        return;
    QJsonObject sent{{QStringLiteral("phone"), ServiceValue::text(args.value(QLatin1String(message->phoneArgument)))},
                     {QStringLiteral("purpose"), QLatin1String(message->purpose)},
                     {QStringLiteral("sent"), double(nowMSecs)}};
    // Whom it is for, where the request says: the person, or the user name typed.
    for (const char *key : {"psnId", "user", "cardNumber"})
        if (args.contains(QLatin1String(key)))
            sent.insert(QLatin1String(key), ServiceValue::text(args.value(QLatin1String(key))));
    // Only the append is locked; the entry is built from the arguments before the lock is taken.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sent.append(sent);
}

QJsonArray SandboxOutbox::sent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent;
}
