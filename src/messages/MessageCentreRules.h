#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

class LocalDBManager;

// What the message centre lists: one entry per category that holds a
// message of the signed-in person, newest category first.
class MessageCentreRules
{
public:
    struct Category
    {
        QString title;
        QString image;       // picture name in the app bundle
        QString screenClass; // the category's screen, opened by class name
        std::function<QList<QVariantMap>(LocalDBManager &)> rows;
        std::function<QString(LocalDBManager &)> unread;
    };

    struct Entry
    {
        QString title;
        QString date;             // "yyyy/MM/dd" of the newest message
        QString notificationBody; // the newest message's text
        QString timeInterval;     // the newest message's date column as stored
        QString image;
        QString badge; // the category's unread count
        QString screenClass;
    };

    // The five categories, in the order their entries are built.
    static const QList<Category> &categories();
    // The category with that title, or nullptr.
    static const Category *categoryTitled(const QString &title);

    // The entries from the store, larger timeInterval first (equal ones keep the category order).
    static QList<Entry> entries(LocalDBManager &store);
};
