/*
 * Defines the five message categories, each pairing a title, icon and screen class with two store
 * lookups, and builds the message centre entries from them. For each category whose lookup returns
 * rows, the first row gives the entry's date, text and time, and the unread lookup gives its
 * badge. Categories with no rows make no entry.
 */
#include "messages/MessageCentreRules.h"

#include "messages/models/MessageDates.h"
#include "messages/models/StoredMessage.h"
#include "messages/stores/LocalDBManager.h"

#include <algorithm>

const QList<MessageCentreRules::Category> &MessageCentreRules::categories()
{
    // Built once on first use; categoryTitled hands out pointers into it, which stay valid for the
    // rest of the program's run.
    static const QList<Category> all{
        {QStringLiteral("排队叫号提醒"), QStringLiteral("icon_QueueInList"),
         QStringLiteral("LocalLineNumberViewController"), [](LocalDBManager &s) { return s.LineNumber(); },
         [](LocalDBManager &s) { return s.getUnReadNumFromLineNumber(); }},
        {QStringLiteral("预约挂号提醒"), QStringLiteral("icon_RegisteredInList"),
         QStringLiteral("LocalRegistrationRemindViewController"),
         [](LocalDBManager &s) { return s.RegistrationRemind(); },
         [](LocalDBManager &s) { return s.getUnReadNumFromRegistrationRemind(); }},
        {QStringLiteral("就诊提醒"), QStringLiteral("icon_ReminderList"), QStringLiteral("LocalVisitDocViewController"),
         [](LocalDBManager &s) { return s.VisitDoc(); },
         [](LocalDBManager &s) { return s.getUnReadNumFromVisitDoc(); }},
        {QStringLiteral("意见反馈回复"), QStringLiteral("icon_FeedbackInList"),
         QStringLiteral("LocalFeedBackViewController"), [](LocalDBManager &s) { return s.FeedBack(); },
         [](LocalDBManager &s) { return s.getUnReadNumFromFeedBack(); }},
        {QStringLiteral("用药提醒"), QStringLiteral("icon_MedicineInList"),
         QStringLiteral("LocalMedicationRemindViewController"), [](LocalDBManager &s) { return s.MedicationRemind(); },
         [](LocalDBManager &s) { return s.getUnReadNumFromMedicationRemind(); }},
    };
    return all;
}

const MessageCentreRules::Category *MessageCentreRules::categoryTitled(const QString &title)
{
    for (const Category &category : categories())
        if (category.title == title)
            return &category;
    return nullptr;
}

QList<MessageCentreRules::Entry> MessageCentreRules::entries(LocalDBManager &store)
{
    QList<Entry> out;
    for (const Category &category : categories()) {
        // Each category's lookup queries the store; unread is asked only for categories that have
        // rows.
        const QList<QVariantMap> rows = category.rows(store);
        if (rows.isEmpty())
            continue;
        const StoredMessage newest = StoredMessage::from(rows.first());
        out.append(Entry{category.title, MessageDates::dayText(newest.date), newest.notificationBody, newest.date,
                         category.image, category.unread(store), category.screenClass});
    }
    // Newest first by the stored date; the sort is stable, so entries with equal times keep the
    // order of categories().
    std::stable_sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) {
        return MessageDates::timeInterval(a.timeInterval) > MessageDates::timeInterval(b.timeInterval);
    });
    return out;
}
