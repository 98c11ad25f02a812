#include "platform/location/GeoDistance.h"

#include <cmath>

namespace GeoDistance {

namespace {
// The earth's mean radius, as the platform's positioning reckons with it.
constexpr double kEarthMeanRadiusMetres = 6371.0072 * 1000.0;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
} // namespace

// The great-circle distance by the haversine formula.
double metres(const GeoCoordinate &from, const GeoCoordinate &to)
{
    if (!from.isValid() || !to.isValid())
        return -1.0;
    const double halfLatitude = std::sin((to.latitude() - from.latitude()) * kRadiansPerDegree / 2.0);
    const double halfLongitude = std::sin((to.longitude() - from.longitude()) * kRadiansPerDegree / 2.0);
    const double h = halfLatitude * halfLatitude
                     + std::cos(from.latitude() * kRadiansPerDegree) * std::cos(to.latitude() * kRadiansPerDegree)
                           * halfLongitude * halfLongitude;
    return 2.0 * std::asin(std::sqrt(h)) * kEarthMeanRadiusMetres;
}

} // namespace GeoDistance
