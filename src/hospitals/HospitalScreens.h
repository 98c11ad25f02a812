#pragma once

// Makes the hospital screens that other screens open by class name known to
// the screen registry.
class HospitalScreens
{
public:
    static void registerAll();
};
