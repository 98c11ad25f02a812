#pragma once

#include <QObject>
#include <QString>

// A screen's entry in a tab bar: title, picture and badge. An empty badge
// shows none.
class TabBarItem : public QObject
{
    Q_OBJECT
public:
    explicit TabBarItem(QObject *parent = nullptr) : QObject(parent) { }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString &path);
    QString badgeValue() const { return m_badge; }
    void setBadgeValue(const QString &badge);

signals:
    void changed();

private:
    QString m_title;
    QString m_imagePath;
    QString m_badge;
};
