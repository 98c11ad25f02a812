#pragma once

// Watches a benchmark child's launch from inside it. It prints, each on the
// turn after the paint it follows so the frame is out:
//   "first <us>"      the first paint of a watched widget;
//   "completed <us>"  the first paint once the launch's deferred work has run
//                     (the same moment as "first" for a child without any);
//   "mapped <names>"  which of the optional libraries the process has loaded;
//   "rss <kB>"        with a settle time, the resident memory that long after;
// then the child leaves at once. Times are microseconds of the wall clock, so
// the parent can subtract the moment it started the child.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

class FrameProbe : public QObject
{
public:
    using WidgetTest = std::function<bool(QObject *)>;

    // launchDone: whether the launch's deferred work has run; none: nothing deferred.
    FrameProbe(WidgetTest watched, std::function<bool()> launchDone, int settleMs)
        : m_watched(std::move(watched)), m_launchDone(std::move(launchDone)), m_settleMs(settleMs)
    { }

    // Installed on the application: it sees every widget's paint, whoever built the window.
    void watchApplication() { QCoreApplication::instance()->installEventFilter(this); }

    static long long nowMicros()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // The libraries a start should not need. The OpenGL driver (Mesa's, with
    // LLVM for software rendering) comes with the first OpenGL context; the
    // GL dispatch libraries Qt GUI links are always there.
    static QByteArray mappedOptionalLibraries()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        const QByteArray text = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
        QByteArray names;
        for (const char *name : {"libQt6WebEngineCore", "libQt6Multimedia", "libZXing", "libQt6Positioning",
                                 "libGLX_mesa", "libEGL_mesa", "_dri.so", "libLLVM"}) {
            if (text.contains(name))
                names += (names.isEmpty() ? "" : ",") + QByteArray(name);
        }
        return names.isEmpty() ? QByteArray("none") : names;
    }

    static long residentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        return -1;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_firstSeen && m_watched(receiver)) {
            m_firstSeen = true;
            // The paint runs after this filter; the frame is out on the next turn.
            QTimer::singleShot(0, this, [this] {
                std::printf("first %lld\n", nowMicros());
                m_firstReported = true;
                if (!m_launchDone)
                    completed();
            });
        } else if (m_firstReported && !m_completedSeen && m_launchDone && m_launchDone()) {
            m_completedSeen = true;
            QTimer::singleShot(0, this, [this] { completed(); });
        }
        return false;
    }

private:
    void completed()
    {
        std::printf("completed %lld\nmapped %s\n", nowMicros(), mappedOptionalLibraries().constData());
        std::fflush(stdout);
        if (m_settleMs < 0)
            std::_Exit(0);
        QTimer::singleShot(m_settleMs, this, [] {
            std::printf("rss %ld\nmapped %s\n", residentKb(), mappedOptionalLibraries().constData());
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

    WidgetTest m_watched;
    std::function<bool()> m_launchDone;
    int m_settleMs;
    bool m_firstSeen = false;
    bool m_firstReported = false;
    bool m_completedSeen = false;
};
