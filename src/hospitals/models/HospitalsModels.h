#pragma once

// Registers the hospital and home models with the model registry by class name.
class HospitalsModels
{
public:
    static void registerAll();
};
