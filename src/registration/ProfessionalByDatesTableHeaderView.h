#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The header of a department group in the experts' week, 44 points: the
// group's name and the arrow, "cellArrow1" closed and "cellArrow2" open.
class ProfessionalByDatesTableHeaderView
{
public:
    static constexpr int kHeight = 44;
    static QString arrowImage(bool open);
    static void paint(QPainter *painter, const QRect &rect, const QString &title, bool open);
};
