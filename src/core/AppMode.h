#pragma once

// The build mode of the configuration ("appMode"): 1 single hospital,
// 2 region, 3 the single-hospital tab bar presented with a back arrow.
class AppMode
{
public:
    static int value();
    // The single-hospital build (mode 1).
    static bool isSingleHospital() { return value() == 1; }
};
