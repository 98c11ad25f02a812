#pragma once

// Runs the app exactly as its program does (AppMain::run), with a FrameProbe
// on the application from the moment the application is made: the app's
// first frame is the tab bar's first paint, its completed home the first
// paint after the launch gate has run the work it held until that frame.

#include "FrameProbe.h"
#include "app/AppMain.h"
#include "platform/foundation/LaunchGate.h"

#include <QCoreApplication>

namespace AppLaunchProbe {

constexpr int kNoProbe = -2;

inline int &settleMs()
{
    static int ms = kNoProbe;
    return ms;
}

inline void install()
{
    if (settleMs() == kNoProbe)
        return;
    auto *probe = new FrameProbe([](QObject *widget) { return widget->inherits("TabBar"); },
                                 [] { return !LaunchGate::shared().isHeld(); }, settleMs());
    probe->watchApplication();
}

// Called as the application is made, before AppMain goes on.
Q_COREAPP_STARTUP_FUNCTION(install)

// The app with the program's own name and no arguments of the benchmark's.
inline int run(const char *program, int settle)
{
    settleMs() = settle;
    static char *argv[] = {const_cast<char *>(program), nullptr};
    static int argc = 1;
    return AppMain::run(argc, argv);
}

} // namespace AppLaunchProbe
