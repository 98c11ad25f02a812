/*
 * Implements the push client without a push service. It hands payloads straight to the delegate
 * and can replay JSON sample files from a folder named by PATIENT_CLIENT_PUSH_SAMPLES, with one
 * subfolder per person id. start must come first with a non-empty app id; until then
 * reportClientId, deliverPayload and deliverWaiting all refuse. Which sample files were already
 * handed over is kept as a JSON list of "person/file" entries in the library folder, so each file
 * is offered at most once across runs.
 */
#include "platform/clients/LocalPushClient.h"

#include "platform/clients/PushClientDelegate.h"
#include "platform/foundation/AppDirectories.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <algorithm>

namespace {
// A sample payload is a small JSON text; anything larger is not one.
constexpr qint64 kWaitingPayloadLimit = 64 * 1024;

// Null means shared() returns the local instance.
PushClient *&pushReplacement()
{
    static PushClient *client = nullptr;
    return client;
}
} // namespace

// The interface's process-wide client is defined with its one implementation,
// so the interface itself names no implementation.
PushClient &PushClient::shared()
{
    static LocalPushClient local;
    return pushReplacement() ? *pushReplacement() : local;
}

// The pointer is only stored, not owned; passing nullptr returns shared() to the local client.
void PushClient::setShared(PushClient *client)
{
    pushReplacement() = client;
}

void LocalPushClient::start(const QString &appId, const QString &appKey, const QString &appSecret,
                            PushClientDelegate *delegate)
{
    // Key and secret would authenticate with a push service; with none here they are not kept.
    Q_UNUSED(appKey);
    Q_UNUSED(appSecret);
    m_appId = appId;
    m_delegate.set(delegate);
    // An empty app id leaves the client unstarted, so the delivery calls return false or 0.
    m_started = !appId.isEmpty();
    // A folder already set is kept; the environment is read only while none is set.
    if (m_waitingFolder.isEmpty())
        m_waitingFolder = qEnvironmentVariable("PATIENT_CLIENT_PUSH_SAMPLES");
}

bool LocalPushClient::reportClientId(const QString &clientId)
{
    if (!m_started)
        return false;
    m_clientId = clientId;
    if (PushClientDelegate *delegate = m_delegate.get())
        delegate->didRegisterClient(clientId);
    return true;
}

bool LocalPushClient::deliverPayload(const QByteArray &payload, const QString &taskId, const QString &messageId,
                                     bool offline)
{
    PushClientDelegate *delegate = m_delegate.get();
    if (!m_started || !delegate)
        return false;
    delegate->didReceivePayload(payload, taskId, messageId, offline, m_appId);
    return true;
}

QString LocalPushClient::deliveredRecordPath()
{
    return AppDirectories::ensure(AppDirectories::library()) + QStringLiteral("/LocalPushDelivered.json");
}

QStringList LocalPushClient::deliveredFiles()
{
    QFile file(deliveredRecordPath());
    // A missing record means nothing has been delivered yet. Text that is not a JSON array also
    // yields an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QJsonValue &name : QJsonDocument::fromJson(file.readAll()).array())
        names.append(name.toString());
    return names;
}

void LocalPushClient::recordDelivered(const QStringList &files)
{
    // QSaveFile replaces the record only on commit, so a failed write leaves the previous list in
    // place.
    QSaveFile file(deliveredRecordPath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Owner-only access, since the list names person folders.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonArray::fromStringList(files)).toJson(QJsonDocument::Compact));
    file.commit();
}

bool LocalPushClient::isPlainPersonId(const QString &personId)
{
    // The id names a folder: nothing that could climb out of the waiting folder.
    return !personId.isEmpty() && personId.size() <= 64 && std::all_of(personId.cbegin(), personId.cend(), [](QChar c) {
        // Only ASCII letters, digits, '-' and '_' pass. For example, "ab-12_C" passes, while
        // "../x", "a/b" or a 65-character id fail.
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-'
               || c == u'_';
    });
}

int LocalPushClient::deliverWaiting(const QString &personId)
{
    // Each of these cases delivers nothing and returns 0.
    if (!m_started || !m_delegate.get() || m_waitingFolder.isEmpty() || !isPlainPersonId(personId))
        return 0;
    const QDir folder(QDir(m_waitingFolder).filePath(personId));
    QStringList delivered = deliveredFiles();
    int count = 0;
    // Files are taken in name order, so samples arrive in the order their names sort.
    for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        // The person id is part of the entry, so the same file name under two persons is tracked
        // separately.
        const QString entry = personId + QLatin1Char('/') + name;
        if (delivered.contains(entry))
            continue;
        QFile file(folder.filePath(name));
        // Unreadable files or files over 64 KiB are skipped without being recorded, so they are
        // tried again on the next call.
        if (!file.open(QIODevice::ReadOnly) || file.size() > kWaitingPayloadLimit)
            continue;
        const QByteArray payload = file.readAll().trimmed();
        // Recorded first: a payload the app cannot take is not offered again either.
        delivered.append(entry);
        // The whole list is rewritten before each delivery, so a file is not delivered twice even
        // if the loop stops partway.
        recordDelivered(delivered);
        // The file name serves as the message id; there is no task id, and the payload is marked
        // offline.
        deliverPayload(payload, QString(), name, true);
        ++count;
    }
    return count;
}
