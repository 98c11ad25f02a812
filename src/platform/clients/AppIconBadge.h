#pragma once

#include <QObject>

// The number on the app icon. The desktop has no icon badge, so the number is
// kept here for whoever shows it; 0 (or less) means no badge.
class AppIconBadge : public QObject
{
    Q_OBJECT
public:
    explicit AppIconBadge(QObject *parent = nullptr) : QObject(parent) { }
    static AppIconBadge &shared();

    int badgeNumber() const { return m_number; }
    void setBadgeNumber(int number);

signals:
    void badgeNumberChanged(int number);

private:
    int m_number = 0;
};
