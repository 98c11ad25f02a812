#pragma once

#include "platform/location/LocationSource.h"

// The platform's positioning (Qt Positioning) lives in a library of its own,
// libpc_positioning_engine.so, opened when a screen first asks for the
// device's position, so a start that locates nothing neither links nor loads
// Qt Positioning. Its entry point: a source on the platform's default
// positioning (the caller owns it).
using PositioningSourceFunction = LocationSource *(*)();
#define PC_POSITIONING_SOURCE_SYMBOL "pcCreatePositioningSource"
