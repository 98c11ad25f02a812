/*
 * Shows a number counting down in a small white box over the dimmed window. run() starts a
 * one-second ClockTicker, and each tick lowers m_counter. The overlay attaches on the first tick
 * that still shows a number. When the counter drops below zero, the overlay stops, hides, deletes
 * itself and calls "finished". Deleting the owner aborts the count without calling "finished".
 * visibleOverlays() reads a file-static list of guarded pointers.
 */
#include "platform/ui/CountDownOverlay.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Entries turn null when their overlay is deleted, and visibleOverlays() skips them.
QList<QPointer<CountDownOverlay>> &running()
{
    static QList<QPointer<CountDownOverlay>> list;
    return list;
}
}

CountDownOverlay::CountDownOverlay(QObject *owner, std::function<void()> finished)
    : m_owner(owner), m_box(new QWidget(this)), m_label(new PlainLabel(m_box)), m_finished(std::move(finished))
{
    setObjectName(QStringLiteral("countDownOverlay"));
    setDimColor(QColor(0, 0, 0, 77));
    m_box->setObjectName(QStringLiteral("whiteView"));
    m_box->setFixedSize(53, 53);
    m_box->setStyleSheet(QStringLiteral("#whiteView { background: white; border-radius: 5px; }"));
    m_label->setObjectName(QStringLiteral("countLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(Theme::systemFont(25));
    m_label->setStyleSheet(QStringLiteral("color: rgb(255,162,0);"));
    m_label->setText(QString::number(m_counter));
    auto *boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(m_label);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_box, 0, Qt::AlignCenter);
    // The overlay stays hidden until the first tick attaches it.
    hide();
    connect(&m_ticker, &ClockTicker::tick, this, &CountDownOverlay::tick);
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] {
            // Cleared first, so "finished" never runs once the owner is gone.
            m_finished = nullptr;
            m_ticker.stop();
            hide();
            deleteLater();
        });
}

CountDownOverlay *CountDownOverlay::run(QObject *owner, bool firstTickAtOnce, std::function<void()> finished)
{
    auto *overlay = new CountDownOverlay(owner, std::move(finished));
    running().append(overlay);
    overlay->m_ticker.start(1000, firstTickAtOnce);
    return overlay;
}

QList<CountDownOverlay *> CountDownOverlay::visibleOverlays()
{
    QList<CountDownOverlay *> list;
    for (const auto &overlay : running()) {
        if (overlay && overlay->isVisible())
            list.append(overlay);
    }
    return list;
}

int CountDownOverlay::shownNumber() const
{
    // Returns -1 until a tick has shown a number.
    return m_shown ? m_label->text().toInt() : -1;
}

void CountDownOverlay::tick()
{
    const int previous = m_counter;
    m_counter = previous - 1;
    // With a counter of 3, ticks show 2, 1 and 0. The fourth tick takes it to -1, shows nothing
    // and finishes.
    if (previous > 0) {
        m_label->setText(QString::number(m_counter));
        if (!m_shown) {
            m_shown = true;
            attachTo(defaultHost()); // over every screen of the window
        }
        raise();
    }
    if (m_counter < 0) {
        m_ticker.stop();
        hide();
        // "finished" is taken into a local before the object is scheduled for deletion, so it runs
        // at most once.
        const auto finished = std::move(m_finished);
        m_finished = nullptr;
        deleteLater();
        if (finished)
            finished();
    }
}
