/*
 * Keeps pending notifications as a list sorted by fire date, loaded from a JSON file at
 * construction and rewritten through QSaveFile after each change. A single-shot timer is kept
 * aimed at the first entry. When it fires, deliverDueNotifications takes every due entry off the
 * front, saves, re-arms, and only then presents and signals each one. Every mutation ends in
 * changed(), which saves and re-arms at once, or leaves both to the outermost Batch's destructor
 * while a batch is open.
 */
#include "platform/notify/LocalNotificationCenter.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Clock.h"
#include "platform/json/ServiceRows.h"
#include "platform/notify/DesktopNotificationPresenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>

namespace {
// Long waits are cut into steps so a change of the wall clock is noticed.
constexpr qint64 kLongestWaitMSecs = 60 * 1000;
}

LocalNotificationCenter::LocalNotificationCenter(const QString &filePath, QObject *parent)
    : QObject(parent), m_path(filePath),
      m_presenter([](const LocalNotification &notification) { DesktopNotificationPresenter().show(notification); })
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LocalNotificationCenter::deliverDueNotifications);
    // Loading before arming means a notification that came due during an earlier run gets a zero
    // wait, so it is delivered on the first event-loop turn.
    load();
    arm();
}

QString LocalNotificationCenter::defaultFilePath()
{
    return AppDirectories::library() + QStringLiteral("/Notifications/scheduled.json");
}

LocalNotificationCenter &LocalNotificationCenter::shared()
{
    // The path is recomputed on every call. When the data root has moved, the list is replaced by
    // the new file's contents and nothing is written to the old path.
    static LocalNotificationCenter *instance = nullptr; // lives for the process
    const QString path = defaultFilePath();
    if (!instance) {
        instance = new LocalNotificationCenter(path);
    } else if (instance->m_path != path) {
        instance->m_path = path;
        instance->load();
        instance->arm();
    }
    return *instance;
}

void LocalNotificationCenter::load()
{
    m_pending.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_pending = ServiceRows::read(QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("pending")),
                                  LocalNotification::fromJson);
    // A stable sort keeps file order among equal fire dates, which matches the order
    // scheduleLocalNotification gives to ties.
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const auto &a, const auto &b) { return a.fireDate() < b.fireDate(); });
}

void LocalNotificationCenter::save() const
{
    AppDirectories::makePath(QFileInfo(m_path).absolutePath());
    QJsonArray array;
    for (const LocalNotification &notification : m_pending)
        array.append(notification.toJson());
    // Alert texts name the person's medicines: owner-only access.
    QSaveFile file(m_path);
    // If the file cannot be opened, the change stays in memory only and no error is reported.
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("pending"), array}}).toJson(QJsonDocument::Compact));
    // commit() replaces the old file only after the whole write succeeds, so an interrupted save
    // leaves the previous list in place.
    file.commit();
}

void LocalNotificationCenter::arm()
{
    if (m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    const qint64 wait = m_pending.first().fireDate().toMSecsSinceEpoch() - Clock::nowMSecs();
    // Waits are clamped to 0..60000 ms. An overdue entry fires at once. An entry due in five
    // minutes gets five one-minute steps, and each early timeout finds nothing due and re-arms.
    m_timer.start(int(std::clamp<qint64>(wait, 0, kLongestWaitMSecs)));
}

LocalNotification LocalNotificationCenter::scheduleLocalNotification(const LocalNotification &notification)
{
    LocalNotification scheduled = notification;
    if (scheduled.identifier().isEmpty())
        scheduled.setIdentifier(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!scheduled.fireDate().isValid())
        scheduled.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()));
    // Any entry with the same identifier is removed first, so scheduling it again updates the
    // entry instead of duplicating it.
    m_pending.removeIf([&](const LocalNotification &n) { return n.identifier() == scheduled.identifier(); });
    // upper_bound places the new entry after others with the same fire date, so ties are delivered
    // in the order they were scheduled.
    const auto at = std::upper_bound(m_pending.begin(), m_pending.end(), scheduled,
                                     [](const auto &a, const auto &b) { return a.fireDate() < b.fireDate(); });
    m_pending.insert(at, scheduled);
    changed();
    return scheduled;
}

void LocalNotificationCenter::cancelLocalNotification(const QString &identifier)
{
    // When nothing was removed, the method neither saves nor re-arms.
    if (m_pending.removeIf([&](const LocalNotification &n) { return n.identifier() == identifier; }) == 0)
        return;
    changed();
}

void LocalNotificationCenter::cancelAllLocalNotifications()
{
    m_pending.clear();
    changed();
}

void LocalNotificationCenter::changed()
{
    if (m_batchDepth > 0) {
        m_batchChanged = true;
        return;
    }
    save();
    arm();
}

LocalNotificationCenter::Batch::Batch(LocalNotificationCenter &center) : m_center(center)
{
    ++m_center.m_batchDepth;
}

LocalNotificationCenter::Batch::~Batch()
{
    // Only the outermost batch writes and re-arms, and only if something changed while it was
    // open.
    if (--m_center.m_batchDepth > 0 || !m_center.m_batchChanged)
        return;
    m_center.m_batchChanged = false;
    m_center.save();
    m_center.arm();
}

void LocalNotificationCenter::deliverDueNotifications()
{
    const qint64 now = Clock::nowMSecs();
    QList<LocalNotification> due;
    while (!m_pending.isEmpty() && m_pending.first().fireDate().toMSecsSinceEpoch() <= now)
        due.append(m_pending.takeFirst());
    // A timeout with nothing due, such as one of the one-minute steps, skips the write and only
    // re-arms.
    if (!due.isEmpty())
        save();
    arm();
    // The pending list is settled first, so a receiver may schedule or cancel.
    for (const LocalNotification &notification : std::as_const(due)) {
        if (m_presenter)
            m_presenter(notification);
        emit localNotificationReceived(notification);
    }
}
