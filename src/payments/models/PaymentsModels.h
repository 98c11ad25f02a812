#pragma once

// Makes the payment and expense answer models known to the model registry.
class PaymentsModels
{
public:
    // Safe to call more than once.
    static void registerAll();
};
