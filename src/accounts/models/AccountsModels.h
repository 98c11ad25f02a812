#pragma once

// Registers the account models with the model registry by class name.
class AccountsModels
{
public:
    static void registerAll();
};
