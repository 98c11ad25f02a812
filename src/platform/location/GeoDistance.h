#pragma once

#include "platform/location/GeoCoordinate.h"

// Distances between positions as the location service gives them.
namespace GeoDistance {

// Metres along the earth's surface; -1 when either position is invalid.
double metres(const GeoCoordinate &from, const GeoCoordinate &to);

} // namespace GeoDistance
