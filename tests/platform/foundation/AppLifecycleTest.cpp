/*
 * Checks that AppLifecycle turns a sequence of Qt application states into its four lifecycle
 * signals, in order. LifecycleRecorder connects to every signal and appends a short tag per
 * emission, so a whole run can be compared as one list. Each case starts from a new AppLifecycle,
 * feeds its path through setApplicationState, then compares the recorded tags and the state the
 * object reports.
 */
#include "platform/foundation/AppLifecycle.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Only emissions after its constructor runs are recorded, so it must be built before the first
// state change.
struct LifecycleRecorder
{
    explicit LifecycleRecorder(AppLifecycle &lifecycle)
    {
        QObject::connect(&lifecycle, &AppLifecycle::willResignActive, [this] { events << QStringLiteral("resign"); });
        QObject::connect(&lifecycle, &AppLifecycle::didEnterBackground,
                         [this] { events << QStringLiteral("background"); });
        QObject::connect(&lifecycle, &AppLifecycle::willEnterForeground,
                         [this] { events << QStringLiteral("foreground"); });
        QObject::connect(&lifecycle, &AppLifecycle::didBecomeActive, [this] { events << QStringLiteral("active"); });
    }
    QStringList events;
};

TEST(AppLifecycle, EventsFollowTheStateChanges)
{
    struct Case
    {
        const char *name;
        QList<Qt::ApplicationState> path; // from the launch state, inactive
        QStringList events;
    };
    // Leaving active always emits resign first, and hidden or suspended adds background; returning
    // emits foreground before active. Hidden and suspended both count as background, so moving
    // between them emits nothing, and a repeated state emits nothing.
    const QList<Case> cases{
        {"launch becomes active", {Qt::ApplicationActive}, {"active"}},
        {"focus lost and back",
         {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationActive},
         {"active", "resign", "active"}},
        {"background and back",
         {Qt::ApplicationActive, Qt::ApplicationHidden, Qt::ApplicationActive},
         {"active", "resign", "background", "foreground", "active"}},
        {"back through inactive",
         {Qt::ApplicationActive, Qt::ApplicationSuspended, Qt::ApplicationInactive, Qt::ApplicationActive},
         {"active", "resign", "background", "foreground", "active"}},
        {"hidden to suspended stays in the background",
         {Qt::ApplicationHidden, Qt::ApplicationSuspended, Qt::ApplicationHidden},
         {"background"}},
        {"the same state twice is no change", {Qt::ApplicationActive, Qt::ApplicationActive}, {"active"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppLifecycle lifecycle;
        LifecycleRecorder recorder(lifecycle);
        for (Qt::ApplicationState state : c.path)
            lifecycle.setApplicationState(state);
        EXPECT_EQ(recorder.events, c.events);
        // The reported state is the last one set, even when it repeats the one before.
        EXPECT_EQ(lifecycle.applicationState(), c.path.last());
    }
}

} // namespace
