#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

// One row of the message store as the category screens show it. Each table
// has some of the columns; a column the table lacks, or one without a
// value, reads as empty text.
struct StoredMessage
{
    QString read; // "0" unread, "1" read
    QString date; // milliseconds since 1970 as decimal text
    QString notificationBody;
    // Registration and visit reminders: the order and what its registration filled in.
    QString orderId;
    QString hosName;
    QString deptName;
    QString docName;
    QString appointmentTime;
    // Feedback replies: when the reply was written (milliseconds) and the user's own text.
    QString operateTime;
    QString userContent;
    // A queue call: the patients still ahead.
    QString beforeNum;

    static StoredMessage from(const QVariantMap &row);

    bool operator==(const StoredMessage &) const = default;
};

Q_DECLARE_METATYPE(StoredMessage)
