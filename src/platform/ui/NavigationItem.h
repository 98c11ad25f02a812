#pragma once

#include "platform/ui/BarButtonItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// What a screen shows in the navigation bar while it is on top: its title,
// left and right items, and the back item that the next screen's back
// button shows. Items without a parent become the navigation item's.
class NavigationItem : public QObject
{
    Q_OBJECT
public:
    explicit NavigationItem(QObject *parent = nullptr) : QObject(parent) { }

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QList<BarButtonItem *> leftBarButtonItems() const;
    void setLeftBarButtonItem(BarButtonItem *item);
    void setLeftBarButtonItems(const QList<BarButtonItem *> &items);
    QList<BarButtonItem *> rightBarButtonItems() const;
    void setRightBarButtonItem(BarButtonItem *item);
    void setRightBarButtonItems(const QList<BarButtonItem *> &items);

    // Shown by the back button of the screen pushed after this one; a title
    // of "" shows the arrow alone. Without one, that button shows this title.
    BarButtonItem *backBarButtonItem() const { return m_back; }
    void setBackBarButtonItem(BarButtonItem *item);

    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

    // The bar leaves the right items out while the screen cannot act on
    // them (its content is covered); they stay the item's.
    bool hidesRightItems() const { return m_hidesRightItems; }
    void setHidesRightItems(bool hides);

signals:
    void changed();

private:
    void adopt(BarButtonItem *item);
    void replaceItems(QList<QPointer<BarButtonItem>> &side, const QList<BarButtonItem *> &items);
    void release(const QList<QPointer<BarButtonItem>> &old, const QList<BarButtonItem *> &kept);

    QString m_title;
    QList<QPointer<BarButtonItem>> m_left;
    QList<QPointer<BarButtonItem>> m_right;
    QPointer<BarButtonItem> m_back;
    bool m_hidesBackButton = false;
    bool m_hidesRightItems = false;
};
