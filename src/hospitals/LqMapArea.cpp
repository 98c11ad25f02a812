/*
 * Turns a coordinate text into a scaled polygon and a closed painter path, and decides whether the
 * polygon encloses any area. isAreaSelected refuses areas that enclose nothing. Otherwise a point
 * matches when it is inside by non-zero winding or within half a pixel of an edge.
 */
#include "hospitals/LqMapArea.h"

#include <QLineF>
#include <QStringList>
#include <cmath>

LqMapArea::LqMapArea(const QString &coordinates, quint64 areaID, double scaleW, double scaleH) : m_areaID(areaID)
{
    const QStringList numbers = coordinates.split(QLatin1Char(','));
    // Pairs are read while two numbers remain, so "10,20,30" gives the single point (10,20).
    for (qsizetype k = 0; k + 1 < numbers.size(); k += 2) {
        // Numbers are read in single precision; text that is no number reads 0.
        const double x = double(numbers.at(k).trimmed().toFloat()) * scaleW;
        const double y = double(numbers.at(k + 1).trimmed().toFloat()) * scaleH;
        // Infinite or NaN coordinates, whether from the text or from the scale factors, are
        // dropped.
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        m_polygon << QPointF(x, y);
    }
    if (!m_polygon.isEmpty()) {
        // The path starts at the first point, runs through every point including that one again,
        // and is then closed.
        m_mapArea.moveTo(m_polygon.first());
        for (const QPointF &p : std::as_const(m_polygon))
            m_mapArea.lineTo(p);
        m_mapArea.closeSubpath();
    }
    m_mapArea.setFillRule(Qt::WindingFill);
    // Fewer than three points, or all on one line, enclose nothing.
    double twiceArea = 0;
    // Shoelace sum. For (0,0),(4,0),(0,3) the terms are 0, 12 and 0, giving 12, twice the area of
    // 6.
    for (qsizetype i = 0; i < m_polygon.size(); ++i) {
        const QPointF a = m_polygon.at(i);
        const QPointF b = m_polygon.at((i + 1) % m_polygon.size());
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    m_enclosesArea = m_polygon.size() >= 3 && std::fabs(twiceArea) > 1e-9;
}

bool LqMapArea::isAreaSelected(const QPointF &point) const
{
    if (!m_enclosesArea)
        return false;
    if (m_polygon.containsPoint(point, Qt::WindingFill))
        return true;
    // A tap on the outline is a tap on the area.
    for (qsizetype i = 0; i < m_polygon.size(); ++i) {
        const QPointF a = m_polygon.at(i);
        const QPointF b = m_polygon.at((i + 1) % m_polygon.size());
        const QPointF ab = b - a;
        const double length2 = ab.x() * ab.x() + ab.y() * ab.y();
        // Projects the point onto the edge; a zero-length edge uses its start point.
        double t = length2 > 0 ? ((point - a).x() * ab.x() + (point - a).y() * ab.y()) / length2 : 0.0;
        // Clamped so the nearest point lies on the segment, not on its extended line.
        t = qBound(0.0, t, 1.0);
        // A point within half a pixel of the edge counts as on it.
        if (QLineF(point, a + t * ab).length() <= 0.5)
            return true;
    }
    return false;
}
