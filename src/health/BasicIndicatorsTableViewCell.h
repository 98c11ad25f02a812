#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The row of the four basic indicators: blood type and RH, weight and height.
class BasicIndicatorsTableViewCell
{
public:
    struct Values
    {
        QString labelBloodType;
        QString labelRH;
        QString labelWeight;
        QString labelHeight;
    };
    static QString reuseIdentifier() { return QStringLiteral("BasicIndicatorsTableViewCell"); }
    static void paint(QPainter *painter, const QRect &rect, const Values &values);
};
