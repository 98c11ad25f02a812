#pragma once

#include <QGeoCoordinate>

// Distances between positions as the location service gives them.
namespace GeoDistance {

// Metres along the earth's surface; -1 when either position is invalid.
double metres(const QGeoCoordinate &from, const QGeoCoordinate &to);

} // namespace GeoDistance
