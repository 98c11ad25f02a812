#pragma once

// The health file's models in the model registry.
class HealthModels
{
public:
    static void registerAll();
};
