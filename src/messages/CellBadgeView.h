#pragma once

#include <QPoint>
#include <QString>

class QPainter;

// The unread count on a message row's icon: a red circle of 18 points with
// the count in white. Rows are painted, so the badge paints itself at a point.
class CellBadgeView
{
public:
    static constexpr int kSize = 18;

    QString badgeStr() const { return m_badgeStr; }
    void setBadgeStr(const QString &badgeStr) { m_badgeStr = badgeStr; }
    // Shown exactly when the count reads as a number other than 0.
    bool isVisible() const;

    void paint(QPainter *painter, const QPoint &origin) const;

private:
    QString m_badgeStr;
};
