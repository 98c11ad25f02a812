#pragma once

// Registers the booking screens that other subsystems open by class name.
class RegistrationScreens
{
public:
    static void registerAll();
};
