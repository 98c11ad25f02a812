#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>

// One clickable area of an image map: the closed polygon of a coordinate text
// ("x,y,x,y,..." read in pairs; an odd last number is ignored), each point
// scaled by the horizontal and vertical factors.
class LqMapArea
{
public:
    LqMapArea(const QString &coordinates, quint64 areaID, double scaleW, double scaleH);

    quint64 areaID() const { return m_areaID; }
    const QPainterPath &mapArea() const { return m_mapArea; }
    // Inside the polygon (non-zero winding), its edges included. An area that
    // encloses nothing (fewer than three points, or all on a line) never matches.
    bool isAreaSelected(const QPointF &point) const;

private:
    quint64 m_areaID;
    QPainterPath m_mapArea;
    QPolygonF m_polygon;
    bool m_enclosesArea = false;
};
