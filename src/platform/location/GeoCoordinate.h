#pragma once

#include <cmath>
#include <limits>

// A position on the earth in degrees (WGS 84 as the positioning gives it, or
// the map vendor's system where a screen converted it). Made from numbers out
// of range it is invalid, as is the default one.
class GeoCoordinate
{
public:
    GeoCoordinate() = default;
    GeoCoordinate(double latitude, double longitude)
    {
        if (latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0) {
            m_latitude = latitude;
            m_longitude = longitude;
        }
    }

    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    bool isValid() const { return !std::isnan(m_latitude) && !std::isnan(m_longitude); }

    // Two invalid positions are the same; a valid one equals only its own numbers.
    friend bool operator==(const GeoCoordinate &a, const GeoCoordinate &b)
    {
        return (a.m_latitude == b.m_latitude || (std::isnan(a.m_latitude) && std::isnan(b.m_latitude)))
               && (a.m_longitude == b.m_longitude || (std::isnan(a.m_longitude) && std::isnan(b.m_longitude)));
    }
    friend bool operator!=(const GeoCoordinate &a, const GeoCoordinate &b) { return !(a == b); }

private:
    double m_latitude = std::numeric_limits<double>::quiet_NaN();
    double m_longitude = std::numeric_limits<double>::quiet_NaN();
};
