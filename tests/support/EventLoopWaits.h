#pragma once

#include <functional>

// Waiting in a test without QTest::qWait, which is slow around the web engine.
class EventLoopWaits
{
public:
    // Runs the event loop until done() holds or the time is up; the last answer of done().
    static bool waitUntil(const std::function<bool()> &done, int timeoutMs = 3000);
    // Deletes the objects whose deleteLater() is pending (popped screens, closed alerts).
    static void flushDeletes();
};
