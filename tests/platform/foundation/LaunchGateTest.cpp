/*
 * Checks the shared LaunchGate, which runs work at once when nothing holds it and otherwise queues
 * it until the held object gets its first paint and the event loop turns once more. Queued work
 * runs in the order given. A hold also ends when its object is destroyed or release() is called,
 * and a paint tied to an earlier hold does not end a later one. Both tests use the one shared
 * instance, and the first test's opening check assumes the gate is not held when it starts.
 */
#include "platform/foundation/LaunchGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// sendEvent delivers the event before returning, so the checks right after each send see its
// effect.
void send(QObject *to, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(to, &event);
}

} // namespace

TEST(LaunchGateTest, HeldWorkWaitsForTheTurnAfterTheFirstPaintAndRunsInOrder)
{
    LaunchGate &gate = LaunchGate::shared();
    QStringList ran;
    gate.whenOpen([&] { ran << QStringLiteral("open"); });
    EXPECT_EQ(ran, QStringList{QStringLiteral("open")});

    QObject tabBar;
    gate.holdUntilFirstPaint(&tabBar);
    gate.whenOpen([&] { ran << QStringLiteral("a"); });
    gate.whenOpen([&] { ran << QStringLiteral("b"); });
    send(&tabBar, QEvent::Show);
    send(&tabBar, QEvent::Resize);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 1) << "only a paint opens the gate";
    EXPECT_TRUE(gate.isHeld());

    send(&tabBar, QEvent::Paint);
    EXPECT_EQ(ran.size(), 1) << "the frame is not out while it paints";
    // The paint only schedules the opening; the queued work runs on this event-loop turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{"open", "a", "b"}));
    EXPECT_FALSE(gate.isHeld());

    // Later paints and later work: nothing waits any more.
    send(&tabBar, QEvent::Paint);
    gate.whenOpen([&] { ran << QStringLiteral("c"); });
    EXPECT_EQ(ran.last(), QStringLiteral("c"));
}

TEST(LaunchGateTest, AHoldEndsWithItsWidgetOrOnRelease)
{
    LaunchGate &gate = LaunchGate::shared();
    int ran = 0;
    auto tabBar = std::make_unique<QObject>();
    gate.holdUntilFirstPaint(tabBar.get());
    gate.whenOpen([&] { ++ran; });
    // Destroying the held object runs the queued work at once, with no processEvents needed.
    tabBar.reset();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(gate.isHeld());

    QObject other;
    gate.holdUntilFirstPaint(&other);
    gate.whenOpen([&] { ++ran; });
    gate.release();
    EXPECT_EQ(ran, 2);

    // A paint already queued for a widget of an earlier hold opens no later one.
    QObject first, second;
    gate.holdUntilFirstPaint(&first);
    send(&first, QEvent::Paint);
    gate.holdUntilFirstPaint(&second);
    gate.whenOpen([&] { ++ran; });
    // This turn handles the opening scheduled by first's paint; since the hold now belongs to
    // second, nothing runs and the gate stays held.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(gate.isHeld());
    gate.release();
    EXPECT_EQ(ran, 3);
}
