#pragma once

// Runs the app exactly as its program does (AppMain::run), with a FrameProbe
// on the application from the moment the application is made. It stamps:
//   "first"     the tab bar's first paint: the app's first frame;
//   "busy"      the first paint after the launch gate ran the work it held
//               until that frame: the home's first request is out and its
//               busy indicator shows;
//   "answered"  the first paint of a tile of the home once the answer to the
//               tile list (300106) has been handled: the home as the answer
//               built it.
// From the first frame on, the service's requests go through a
// TimedHttpClient; its hop lines are printed with the report.

#include "FrameProbe.h"
#include "TimedHttpClient.h"
#include "app/AppMain.h"
#include "platform/foundation/LaunchGate.h"
#include "service/VantorAPIClient.h"

#include <QCoreApplication>

namespace AppLaunchProbe {

constexpr int kNoProbe = -2;

inline int &settleMs()
{
    static int ms = kNoProbe;
    return ms;
}

inline TimedHttpClient *&timedClient()
{
    static TimedHttpClient *client = nullptr;
    return client;
}

// The first tile of the painted one's page: away from the busy indicator in the middle.
inline QRect topLeftTile(QWidget *tile)
{
    QRect best = FrameProbe::onScreen(tile);
    if (!tile->parentWidget())
        return best;
    for (QObject *sibling : tile->parentWidget()->children()) {
        auto *cell = qobject_cast<QWidget *>(sibling);
        if (!cell || !cell->inherits("HomeCollectionViewCell") || !cell->isVisible())
            continue;
        const QRect at = FrameProbe::onScreen(cell);
        if (at.y() < best.y() || (at.y() == best.y() && at.x() < best.x()))
            best = at;
    }
    return best;
}

inline void install()
{
    if (settleMs() == kNoProbe)
        return;
    const auto any = [](QObject *) { return true; };
    std::vector<FrameProbe::Stage> stages{
        {"first", [](QObject *widget) { return widget->inherits("TabBar"); }, {}},
        {"busy", any, [] { return !LaunchGate::shared().isHeld(); }},
        {"answered", [](QObject *widget) { return widget->inherits("HomeCollectionViewCell"); },
         [] { return timedClient() && timedClient()->handledAt("300106") != 0; }, topLeftTile},
    };
    auto *probe = new FrameProbe(std::move(stages), settleMs());
    probe->setOnStagePaint([](const QByteArray &stage) {
        // In the first frame's paint, before the gate hears of it and lets the requests out.
        if (stage == "first" && !timedClient()) {
            timedClient() = new TimedHttpClient;
            VantorAPIClient::sharedClient().setHttpClient(timedClient());
        }
    });
    probe->setReport([] {
        if (timedClient())
            std::fputs(timedClient()->hopLines().constData(), stdout);
    });
    probe->watchApplication();
}

// Called as the application is made, before AppMain goes on.
Q_COREAPP_STARTUP_FUNCTION(install)

// The app with the program's own name and the given arguments of the app's.
inline int run(const char *program, int settle, bool singleHospital = false)
{
    settleMs() = settle;
    static char *argv[] = {const_cast<char *>(program), nullptr, nullptr};
    static char single[] = "--single-hospital";
    if (singleHospital)
        argv[1] = single;
    static int argc = singleHospital ? 2 : 1;
    return AppMain::run(argc, argv);
}

} // namespace AppLaunchProbe
