#pragma once

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ViewController.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QPointer>
#include <functional>

// The button the bar shows for the screen's right item, while it shows one.
inline QWidget *rightBarButton(ViewController *screen)
{
    if (!screen || !screen->navigationController())
        return nullptr;
    const QList<BarButtonItem *> items = screen->navigationItem()->rightBarButtonItems();
    return items.isEmpty() ? nullptr
                           : screen->navigationController()->navigationBar()->buttonForItem(items.constFirst());
}

// Sends a filled form as a user does, taps what sends it again while the
// first request is on its way and once more as soon as it was answered
// (before anything the screen does a moment later), and says how many
// requests of the function code went out. sender() gives what the user taps
// to send, or nullptr once the screen shows nothing to tap.
inline int sendTwice(ScreenHarness &h, const QString &funcode, const std::function<QWidget *()> &sender,
                     const QJsonObject &answer = QJsonObject{
                         {QStringLiteral("code"), 0}, {QStringLiteral("messageOut"), QStringLiteral("提交成功")}})
{
    const auto tapIfShown = [&sender] {
        QPointer<QWidget> control = sender();
        if (control && control->isVisible())
            ScreenHarness::tapInWindow(control);
    };
    // The first request waits; any later one is answered at once.
    h.http.hang(funcode);
    h.http.answer(funcode, answer);
    QWidget *first = sender();
    if (!first)
        return 0;
    ScreenHarness::tapInWindow(first);
    if (!h.waitForRequest(funcode))
        return 0;
    tapIfShown();
    h.flush();
    h.http.releaseHanging(answer);
    h.flush();
    tapIfShown();
    h.flush();
    return h.http.count(funcode);
}
