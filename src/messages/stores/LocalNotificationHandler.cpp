/*
 * Plans medication reminder notifications. For each stored reminder time it reads the due
 * reminders and walks their course days, then creates, extends, shrinks or drops one notification
 * per day-and-time key. A process-wide map from each key to the notification last handed to the
 * platform is built lazily from the pending notifications and checked before every change. Either
 * cancel resets it, so the next scheduling rebuilds it. An alert text is a fixed prefix, then
 * medication parts joined by a separator, then a fixed closing; the "ids" in user info list the
 * medications in the same order as the parts.
 */
#include "messages/stores/LocalNotificationHandler.h"

#include "messages/stores/MedicineLocalDBManager.h"
#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"
#include "platform/notify/LocalNotificationCenter.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QTime>
#include <QTimeZone>
#include <cmath>

Q_LOGGING_CATEGORY(lcReminderScheduler, "pc.messages.reminders", QtInfoMsg)

namespace {

// bodyWithout and mergedAlertBody find the parts of a body by these three exact texts, so changing
// any of them breaks reading back bodies already scheduled.
const QString kPrefix = QStringLiteral("您的健康小助手提醒您按时服药,");
const QString kClosing = QStringLiteral("。健康助手祝您早日康复！");
const QString kJoin = QStringLiteral("；");

// A function-local static, built on first use; an empty optional means the map has not been built
// since start or since the last cancel.
std::optional<QHash<QString, LocalNotification>> &map()
{
    static std::optional<QHash<QString, LocalNotification>> value;
    return value;
}

// Fire moments are built in this fixed zone, so a course day and time name the same wall-clock
// moment there whatever zone the device uses.
QTimeZone reminderZone()
{
    return QTimeZone(QByteArrayLiteral("Asia/Shanghai"));
}

QString part(const MedicationReminderModel &model)
{
    // One medication's piece of a body: name, amount, a comma, then how it is taken.
    return model.medicationName() + model.medicationAmountUsed() + QStringLiteral(",") + model.medicationStyleUsed();
}

QStringList idsOf(const LocalNotification &notification)
{
    // Each id is read through ServiceValue::text, giving the texts that scheduleNotification
    // compares with medicationId.
    QStringList ids;
    for (const QJsonValue &id : notification.userInfo().value(QStringLiteral("ids")).toArray())
        ids.append(ServiceValue::text(id));
    return ids;
}

// The body of a notification after the medication at `index` left it: the
// remaining parts in their order. The parts are read back from the body when
// it splits into one part per id; otherwise they are looked up in the store.
QString bodyWithout(const LocalNotification &notification, const QStringList &ids, qsizetype index)
{
    const QString body = notification.alertBody();
    if (body.startsWith(kPrefix) && body.endsWith(kClosing)) {
        QStringList parts = body.mid(kPrefix.size(), body.size() - kPrefix.size() - kClosing.size()).split(kJoin);
        // When the part count differs from the id count, the index would not line up with the
        // parts, so they are rebuilt from the store instead.
        if (parts.size() == ids.size()) {
            parts.removeAt(index);
            return kPrefix + parts.join(kJoin) + kClosing;
        }
    }
    QStringList parts;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i == index)
            continue;
        const auto model = MedicineLocalDBManager::shareManager().queryMedicationReminderInfo(ids.at(i));
        // A lookup that gives nothing leaves an empty part, so the remaining parts still line up
        // with the remaining ids.
        parts.append(model ? part(*model) : QString());
    }
    return kPrefix + parts.join(kJoin) + kClosing;
}

// Days between two course days: one dose every `1 / frequency` days, at least
// daily; no readable positive frequency means the first day only.
int dayStep(float frequency, int duration)
{
    // The negated test also sends NaN here. Example: frequency 0.5 gives q 2, so with duration 7
    // the days are 0, 2, 4 and 6; frequency 2 gives q 0.5 and step 1; frequency 0 gives step 7,
    // day 0 only.
    if (!(frequency > 0.0f))
        return duration;
    const float q = 1.0f / frequency;
    if (q < 1.0f)
        return 1;
    // A step at least as long as the course leaves day 0 only; a tiny frequency whose inverse is
    // infinite lands here too.
    if (!std::isfinite(q) || q >= float(duration))
        return duration;
    // A fractional q is truncated: frequency 0.4 gives q 2.5 and a step of 2 days.
    return std::max(1, int(q));
}

} // namespace

QDate LocalNotificationHandler::theDayFromDate(const QString &date, int next)
{
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy/MM/dd"));
    // An unreadable text gives an invalid day, which ends scheduleNotification.
    return day.isValid() ? day.addDays(next) : QDate();
}

int LocalNotificationHandler::compareDate(const QDateTime &a, const QDateTime &b)
{
    // The sign is reversed from the usual order: -1 means a is later, which scheduleNotification
    // requires of a fire moment.
    if (a > b)
        return -1;
    return a == b ? 0 : 1;
}

QString LocalNotificationHandler::dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy/MM/dd"));
}

QDateTime LocalNotificationHandler::fireDate(const QDate &day, const QString &time)
{
    const QTime clock = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!day.isValid() || !clock.isValid())
        return QDateTime();
    return QDateTime(day, clock, reminderZone());
}

QString LocalNotificationHandler::alertBody(const MedicationReminderModel &model)
{
    return kPrefix + part(model) + kClosing;
}

QString LocalNotificationHandler::mergedAlertBody(const QString &body, const MedicationReminderModel &model)
{
    // Cuts the closing off the end (the whole body when it is shorter) and appends the separator,
    // the new part and the closing, so the new part comes last, matching its id appended last.
    return body.chopped(std::min<qsizetype>(kClosing.size(), body.size())) + kJoin + part(model) + kClosing;
}

void LocalNotificationHandler::handleMedicationReminderNotification()
{
    MedicineLocalDBManager &store = MedicineLocalDBManager::shareManager();
    LocalNotificationCenter::Batch batch(LocalNotificationCenter::shared());
    const QStringList times = store.queryMedicationReminderTimeList();
    // Each distinct stored time is handled in turn; a reminder with several times is scheduled
    // once per time, and each pass only touches keys of that time.
    for (const QString &time : times) {
        for (const MedicationReminderModel &reminder : store.queryShouldReminderMedication(time)) {
            scheduleNotification(reminder.isOpenReminder(), time, reminder.medicationUseStartDate(),
                                 reminder.medicationUseDuration(), reminder,
                                 float(reminder.medicationUsageFrequency()));
        }
    }
}

void LocalNotificationHandler::scheduleNotification(bool isOpen, const QString &timeStr, const QString &startDate,
                                                    int duration, const MedicationReminderModel &context,
                                                    float frequency)
{
    // Frequencies above three are not scheduled; this returns before the map is built.
    if (frequency > 3.0f)
        return;
    initLocalNotificationHandlerMap();
    if (duration < 1)
        return;
    LocalNotificationCenter &center = LocalNotificationCenter::shared();
    LocalNotificationCenter::Batch batch(center);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs());
    const QString id = context.medicationId();
    const int step = dayStep(frequency, duration);
    // Course days 0, step, 2·step and so on, below duration.
    for (int d = 0; d < duration; d += step) {
        const QDate day = theDayFromDate(startDate, d);
        // An unreadable start date ends the whole call, since every later day would be unreadable
        // too.
        if (!day.isValid())
            return;
        const QString date = dayText(day);
        // The day text runs straight into the time with no separator, the same form
        // initLocalNotificationHandlerMap builds from user info.
        const QString key = date + timeStr;
        auto existing = map()->find(key);
        // One that has fired is no longer there to change: nothing fires twice.
        if (existing != map()->end() && existing->fireDate() <= now) {
            map()->erase(existing);
            existing = map()->end();
        }
        if (existing == map()->end()) {
            if (!isOpen)
                continue;
            const QDateTime fire = fireDate(day, timeStr);
            // Only fire moments strictly later than now are scheduled; past or unreadable ones are
            // skipped.
            if (!fire.isValid() || compareDate(fire, now) != -1)
                continue;
            LocalNotification notification;
            notification.setFireDate(fire);
            notification.setSoundName(LocalNotification::defaultSoundName());
            notification.setApplicationIconBadgeNumber(1);
            notification.setAlertBody(alertBody(context));
            // "date" and "time" let the map be rebuilt from pending notifications; "ids" tells
            // later calls which medications share this notification.
            notification.setUserInfo(QJsonObject{{QStringLiteral("ids"), QJsonArray{id}},
                                                 {QStringLiteral("time"), timeStr},
                                                 {QStringLiteral("date"), date}});
            // The map keeps what the center returns, whose identifier a later change cancels.
            map()->insert(key, center.scheduleLocalNotification(notification));
            continue;
        }
        QStringList ids = idsOf(*existing);
        const qsizetype at = ids.indexOf(id);
        if ((at >= 0) == isOpen)
            continue; // already in it, or not in it and switched off
        // The pending notification is cancelled and a changed copy is scheduled in its place; the
        // map entry is then overwritten with the new one.
        LocalNotification copy = *existing;
        center.cancelLocalNotification(existing->identifier());
        QJsonObject info = copy.userInfo();
        if (at >= 0) {
            // The body is rebuilt before the id is removed, because bodyWithout needs the full id
            // list to pair parts with ids.
            copy.setAlertBody(bodyWithout(copy, ids, at));
            ids.removeAt(at);
            // With no medication left, the notification stays cancelled and its key leaves the
            // map.
            if (ids.isEmpty()) {
                map()->erase(existing);
                continue;
            }
        } else {
            copy.setAlertBody(mergedAlertBody(copy.alertBody(), context));
            ids.append(id);
        }
        info.insert(QStringLiteral("ids"), QJsonArray::fromStringList(ids));
        copy.setUserInfo(info);
        *existing = center.scheduleLocalNotification(copy);
    }
}

void LocalNotificationHandler::initLocalNotificationHandlerMap()
{
    // Built once; later calls reuse it until a cancel resets it.
    if (map())
        return;
    map().emplace();
    for (const LocalNotification &notification : LocalNotificationCenter::shared().scheduledLocalNotifications()) {
        const QJsonObject info = notification.userInfo();
        // Notifications lacking either key stay out of the map; of two with the same key, the last
        // one listed is kept.
        if (info.contains(QStringLiteral("date")) && info.contains(QStringLiteral("time")))
            map()->insert(info.value(QStringLiteral("date")).toString() + info.value(QStringLiteral("time")).toString(),
                          notification);
    }
}

void LocalNotificationHandler::cancelAllLocalNotifications()
{
    LocalNotificationCenter::shared().cancelAllLocalNotifications();
    // Dropping the map makes the next scheduling rebuild it from whatever is still pending.
    map().reset();
}

void LocalNotificationHandler::cancelReminderNotifications()
{
    LocalNotificationCenter &center = LocalNotificationCenter::shared();
    LocalNotificationCenter::Batch batch(center);
    // Only notifications carrying "ids" are reminder notifications; other notifications of the app
    // stay scheduled.
    for (const LocalNotification &notification : center.scheduledLocalNotifications()) {
        if (notification.userInfo().contains(QStringLiteral("ids")))
            center.cancelLocalNotification(notification.identifier());
    }
    map().reset();
}

std::optional<QHash<QString, LocalNotification>> LocalNotificationHandler::notificationMap()
{
    // Returns a copy of the optional map.
    return map();
}
