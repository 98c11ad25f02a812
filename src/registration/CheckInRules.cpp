/*
 * Static check-in helpers: a lenient leading-number reader, the hospital's point, the radius
 * parameter, the distance test and the half-day name.
 */
#include "registration/CheckInRules.h"

#include "platform/json/IntegerValue.h"
#include "registration/models/HalfDay.h"

#include <QRegularExpression>

double CheckInRules::leadingNumber(const QString &text)
{
    // Allows leading spaces, a sign, digits with an optional fraction or a bare fraction, and an
    // exponent, and ignores what follows. " 31.25abc" gives 31.25 and "abc" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    return ok ? value : 0.0;
}

GeoCoordinate CheckInRules::hospitalPoint(const SingleRegist &visit)
{
    const float latitude = float(leadingNumber(visit.hosGisLat));
    const float longitude = float(leadingNumber(visit.hosGisLng));
    return GeoCoordinate(latitude, longitude);
}

double CheckInRules::radius(const HospitalParameters &visitHospital)
{
    return leadingNumber(visitHospital.text(QStringLiteral("OUTPATIENT_REPORT_DISTANCE")));
}

bool CheckInRules::withinRadius(double distance, double radius)
{
    // With a radius of 0, only a distance of exactly 0 passes.
    return distance >= 0.0 && distance <= radius;
}

QString CheckInRules::halfDayName(const QString &ampm)
{
    return HalfDay::name(IntegerValue::of(ampm));
}
