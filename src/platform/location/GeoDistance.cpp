#include "platform/location/GeoDistance.h"

namespace GeoDistance {

double metres(const QGeoCoordinate &from, const QGeoCoordinate &to)
{
    if (!from.isValid() || !to.isValid())
        return -1.0;
    return from.distanceTo(to);
}

} // namespace GeoDistance
