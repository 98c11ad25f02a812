#pragma once

#include "hospitals/models/HospitalFloors.h"

#include <QList>
#include <QString>

// The floor pane's content from the hospital's floors: the hospital plan is
// the first entry's picture; every entry whose floor number is not "0" is a
// floor of the list, in answer order.
class FloorGuide
{
public:
    struct Floor
    {
        QString title;
        QString info;
        QString layerInfo;
    };

    static FloorGuide fromFloors(const HospitalFloors &floors);

    // Empty when the list is empty or absent.
    QString planAddress() const { return m_planAddress; }
    const QList<Floor> &floors() const { return m_floors; }

    // What lies on a floor, one line per "@@"-separated text.
    static QString layerText(const QString &layerInfo);

private:
    QString m_planAddress;
    QList<Floor> m_floors;
};
