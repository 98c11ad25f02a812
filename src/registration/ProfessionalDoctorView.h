#pragma once

#include "registration/models/ExpertWeek.h"

#include <QRect>
#include <functional>

class QObject;
class QPainter;

// One expert tile of a schedule row, 80 by 123 points: the photo framed by
// a thin line ("PlaceholderImage" while it loads or when there is none), the
// name, and the half-day in brackets.
class ProfessionalDoctorView
{
public:
    // owner is told to repaint (updated) when the photo arrives.
    static void paint(QPainter *painter, const QRect &frame, const ExpertWeek::Entry &entry, QObject *owner,
                      const std::function<void()> &updated);
    static QString halfDayText(const ExpertWeek::Entry &entry);
};
