/*
 * Provides a ViewController test double that appends each lifecycle call as "name:call" to a list
 * the test owns, so a test can check the exact order in which several screens load, appear and
 * disappear. At load it also records whether the screen already sat in a navigation or tab bar
 * controller. flushDeferredDeletes runs pending deleteLater deletions at once.
 */
#pragma once

#include "platform/ui/ViewController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

// A screen that writes each view call as "name:call" into a shared log.
class RecordingScreen : public ViewController
{
public:
    // The log is not owned; it must outlive the screen.
    RecordingScreen(const QString &name, QStringList *log) : m_name(name), m_log(log) { setObjectName(name); }

    void viewDidLoad() override
    {
        ViewController::viewDidLoad();
        record(QStringLiteral("load"));
        // Read during load, so these tell whether the screen was already inside a container when
        // its view was first built.
        loadedInNavigation = navigationController() != nullptr;
        loadedInTabs = tabBarController() != nullptr;
    }
    void viewWillAppear(bool animated) override
    {
        ViewController::viewWillAppear(animated);
        record(QStringLiteral("willAppear"));
    }
    void viewDidAppear(bool animated) override
    {
        ViewController::viewDidAppear(animated);
        record(QStringLiteral("didAppear"));
    }
    void viewWillDisappear(bool animated) override
    {
        ViewController::viewWillDisappear(animated);
        record(QStringLiteral("willDisappear"));
    }
    void viewDidDisappear(bool animated) override
    {
        ViewController::viewDidDisappear(animated);
        record(QStringLiteral("didDisappear"));
    }

    bool loadedInNavigation = false;
    bool loadedInTabs = false;

private:
    void record(const QString &call) { m_log->append(m_name + QLatin1Char(':') + call); }

    QString m_name;
    QStringList *m_log;
};

inline void flushDeferredDeletes()
{
    // Only DeferredDelete events for all objects are delivered, so other posted events stay
    // queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
