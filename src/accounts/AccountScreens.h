#pragma once

// Makes the account screens that other screens open by class name known to
// the screen registry.
class AccountScreens
{
public:
    static void registerAll();
};
