#pragma once

// Makes the booking and visit-day answer models known to the model registry.
class RegistrationModels
{
public:
    // Safe to call more than once.
    static void registerAll();
};
