#pragma once

#include "platform/location/GeoCoordinate.h"
#include "models/HospitalParameters.h"
#include "registration/models/SingleRegist.h"

#include <QString>

// The check-in distance rule and the visit texts of the check-in screen and
// the certificate.
class CheckInRules
{
public:
    // The hospital's point from hosGisLat / hosGisLng, each read as a 32-bit
    // number from its leading digits (unset or not a number: 0).
    static GeoCoordinate hospitalPoint(const SingleRegist &visit);
    // OUTPATIENT_REPORT_DISTANCE of the visit's hospital in metres; 0 when missing.
    static double radius(const HospitalParameters &visitHospital);
    // Within the radius, its edge included. An unknown distance (negative:
    // a position that is no position) never is.
    static bool withinRadius(double distance, double radius);

    // The number a text starts with, as the platform reads "floatValue".
    static double leadingNumber(const QString &text);

    // "上午" .. "昼夜" for 1 .. 5, empty otherwise.
    static QString halfDayName(const QString &ampm);

    static QString locationFailedMessage()
    {
        return QStringLiteral("获取定位失败，请在设置-隐私-定位服务中设置允许手机获取定位");
    }
    static QString tooFarMessage()
    {
        return QStringLiteral("您好，您距离医院的报到距离较远，请您核对您的信息，尽快至院内报到！");
    }
};
