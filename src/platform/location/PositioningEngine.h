#pragma once

#include "platform/location/LocationSource.h"

// The platform's positioning (Qt Positioning) lives in a library of its own,
// libpc_positioning_engine.so, opened when a screen first asks for the
// device's position, so a start that locates nothing neither links nor loads
// Qt Positioning. Its entry point: a source on the platform's default
// positioning (the caller owns it) that reckons distances with the rule the
// app hands it (GeoDistance::metres), so the library compiles none of the app's code.
using PositioningDistance = double (*)(const GeoCoordinate &from, const GeoCoordinate &to);
using PositioningSourceFunction = LocationSource *(*)(PositioningDistance distance);
#define PC_POSITIONING_SOURCE_SYMBOL "pcCreatePositioningSource"
