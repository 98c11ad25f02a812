#pragma once

#include "platform/ui/TableCellDelegate.h"

// What the doctor and schedule rows paint alike: the round doctor photo, the
// name with the title beside it, the two-line speciality, the coloured row
// button, and the section header with a bar under its name.
class BookingCellDelegate : public TableCellDelegate
{
    Q_OBJECT
public:
    using TableCellDelegate::TableCellDelegate;

protected:
    // The photo at url clipped to a circle, "NoPhoto" until it arrives.
    void paintDoctorPhoto(QPainter *painter, const QRect &photo, const QString &url) const;
    // Name in bold, the title 10 points right of it.
    static void paintNameAndTitle(QPainter *painter, const QRect &nameLine, const QString &name, const QString &title);
    // At most two lines, elided.
    static void paintGoodAt(QPainter *painter, const QRect &rect, const QString &text);
    static void paintButton(QPainter *painter, const QRect &button, const QColor &fill, const QString &title);
    static void paintSectionHeader(QPainter *painter, const QRect &rect, const QString &name, int margin);
};
