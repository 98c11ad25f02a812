#pragma once

// Watches a benchmark child's launch from inside it. It stamps stages in
// order, each the first paint of a widget the stage watches once the stage
// is ready, and prints each stamp on the turn after that paint, so the frame
// is out:
//   "<stage> <us>"    e.g. "first" (the first paint of the window), then
//                     whatever later stages the child names;
//   "<stage>-at x,y,w,h"  where on the screen the stage shows (the painted
//                     widget, or what the stage names);
//   "mapped <names>"  which of the optional libraries the process has loaded;
// then what the child's report adds, and, with a settle time, that long after
// the last stamp:
//   "rss <kB>"        the resident memory;
//   "memory ..."      where it is (MemoryMap.h);
// then the child leaves at once. Times are microseconds of the wall clock, so
// the parent can subtract the moment it started the child.

#include "MemoryMap.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

class FrameProbe : public QObject
{
public:
    using WidgetTest = std::function<bool(QObject *)>;

    struct Stage
    {
        QByteArray name;
        WidgetTest watched;
        std::function<bool()> ready;               // empty: ready at once
        std::function<QRect(QWidget *)> shownAt{}; // empty: the painted widget
    };

    static QRect onScreen(const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

    FrameProbe(std::vector<Stage> stages, int settleMs) : m_stages(std::move(stages)), m_settleMs(settleMs) { }

    // The one stage "first": the first paint of a watched widget.
    FrameProbe(WidgetTest watched, int settleMs) : FrameProbe({{"first", std::move(watched), {}}}, settleMs) { }

    // Installed on the application: it sees every widget's paint, whoever built the window.
    void watchApplication() { QCoreApplication::instance()->installEventFilter(this); }

    // Runs inside the paint a stage is stamped by, before anything else hears of it.
    void setOnStagePaint(std::function<void(const QByteArray &)> hook) { m_onStagePaint = std::move(hook); }
    // Prints what the child adds once every stage is stamped.
    void setReport(std::function<void()> report) { m_report = std::move(report); }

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

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // One paint may stamp several stages that are ready together.
        while (m_next < m_stages.size()) {
            const Stage &stage = m_stages[m_next];
            if ((stage.ready && !stage.ready()) || !stage.watched(receiver))
                break;
            ++m_next;
            if (m_onStagePaint)
                m_onStagePaint(stage.name);
            const bool last = m_next == m_stages.size();
            QRect at;
            if (auto *widget = qobject_cast<QWidget *>(receiver))
                at = stage.shownAt ? stage.shownAt(widget) : onScreen(widget);
            // The paint runs after this filter; the frame is out on the next turn.
            QTimer::singleShot(0, this, [this, name = stage.name, last, at] {
                std::printf("%s %lld\n%s-at %d,%d,%d,%d\n", name.constData(), nowMicros(), name.constData(), at.x(),
                            at.y(), at.width(), at.height());
                if (last)
                    finish();
            });
        }
        return false;
    }

private:
    void finish()
    {
        std::printf("mapped %s\n", mappedOptionalLibraries().constData());
        if (m_report)
            m_report();
        std::fflush(stdout);
        if (m_settleMs < 0)
            std::_Exit(0);
        QTimer::singleShot(m_settleMs, this, [] {
            const MemoryMap memory = MemoryMap::ofThisProcess();
            std::printf("rss %ld\nmemory %s\nmapped %s\n", memory.residentKb(), memory.line().constData(),
                        mappedOptionalLibraries().constData());
            for (const QByteArray &mapping : memory.largest(40))
                std::printf("mapping %s\n", mapping.constData());
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

    std::vector<Stage> m_stages;
    size_t m_next = 0;
    int m_settleMs;
    std::function<void(const QByteArray &)> m_onStagePaint;
    std::function<void()> m_report;
};
