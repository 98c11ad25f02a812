#pragma once

#include <QObject>
#include <functional>

// Runs work on the main thread's event loop.
class Dispatch
{
public:
    // Queued to the main thread even when called from it.
    static void onMain(std::function<void()> work);
    // After a delay, on the main thread; dropped when context is destroyed first.
    static void after(int msecs, QObject *context, std::function<void()> work);
};
