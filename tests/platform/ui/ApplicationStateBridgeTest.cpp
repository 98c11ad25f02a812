/*
 * Feeds the bridge application-state changes and window-state changes and checks which lifecycle
 * signals follow. A focus flip from inactive back to active only re-activates the app. Minimising
 * the watched window counts as entering the background, and restoring it fires foreground and
 * active again.
 */
#include "platform/foundation/AppLifecycle.h"
#include "platform/ui/ApplicationStateBridge.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ApplicationStateBridge, MinimisedWindowIsTheBackground)
{
    AppLifecycle lifecycle;
    ApplicationStateBridge bridge(lifecycle);
    // Made active before the spies exist, so this first change is not counted.
    bridge.applicationStateChanged(Qt::ApplicationActive);
    QWidget window;
    window.show();
    bridge.watchWindow(&window);
    QSignalSpy foreground(&lifecycle, &AppLifecycle::willEnterForeground);
    QSignalSpy background(&lifecycle, &AppLifecycle::didEnterBackground);
    QSignalSpy active(&lifecycle, &AppLifecycle::didBecomeActive);

    bridge.applicationStateChanged(Qt::ApplicationInactive);
    bridge.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(foreground.count(), 0) << "focus going and coming is no return from the background";
    EXPECT_EQ(active.count(), 1);

    window.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(lifecycle.isInBackground());
    EXPECT_EQ(background.count(), 1);

    window.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(lifecycle.applicationState(), Qt::ApplicationActive);
    EXPECT_EQ(foreground.count(), 1);
    EXPECT_EQ(active.count(), 2);
}

} // namespace
