#pragma once

// Registers the payment screens that other subsystems open by class name.
class PaymentScreens
{
public:
    static void registerAll();
};
