#pragma once

#include "platform/location/LocationSource.h"

#include <memory>

// Opens the platform's positioning library the first time a screen asks for
// the device's position.
class PositioningLoader
{
public:
    // A source on the platform's positioning; none when its library cannot
    // be opened here.
    static std::unique_ptr<LocationSource> createSource();
    static bool isLoaded();
};
