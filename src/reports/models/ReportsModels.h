#pragma once

// Makes the report answer models known to the model registry.
class ReportsModels
{
public:
    // Safe to call more than once.
    static void registerAll();
};
