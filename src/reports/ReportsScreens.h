#pragma once

// Makes the report screens known to the screen registry by class name.
class ReportsScreens
{
public:
    static void registerAll();
};
