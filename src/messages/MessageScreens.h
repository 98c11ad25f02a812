#pragma once

// Registers the screens of messages and reminders that others open by name.
class MessageScreens
{
public:
    static void registerAll();
};
