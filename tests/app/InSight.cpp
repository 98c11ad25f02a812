#include "app/InSight.h"

#include "common/SegmentedControl.h"
#include "common/SelectableButton.h"
#include "common/TabStrip.h"
#include "platform/ui/LoadFailedView.h"

#include <QAbstractButton>
#include <QPushButton>

bool InSight::isShown(const QWidget *widget)
{
    return widget->isVisible() && widget->width() > 1 && widget->height() > 1;
}

bool InSight::nothingHides(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

QStringList InSight::holding(const QStringList &texts, const QString &marker)
{
    QStringList out;
    for (const QString &text : texts)
        if (text.contains(marker))
            out << text;
    return out;
}

QList<LoadFailedView *> InSight::failureViews(const QWidget *window)
{
    QList<LoadFailedView *> out;
    for (LoadFailedView *view : window->findChildren<LoadFailedView *>())
        if (isShown(view))
            out << view;
    return out;
}

QList<InSight::Segments> InSight::segments(QWidget *screen)
{
    QList<Segments> out;
    for (SegmentedControl *bar : screen->findChildren<SegmentedControl *>()) {
        if (!isShown(bar))
            continue;
        Segments found;
        for (int i = 0; i < bar->count(); ++i) {
            if (!isShown(bar->button(i)))
                continue;
            if (i == bar->selectedIndex())
                found.chosen = bar->button(i);
            else
                found.others << bar->button(i);
        }
        out << found;
    }
    for (TabStrip *tabs : screen->findChildren<TabStrip *>()) {
        if (!isShown(tabs))
            continue;
        Segments found;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!isShown(tabs->button(i)))
                continue;
            if (i == tabs->currentIndex())
                found.chosen = tabs->button(i);
            else
                found.others << tabs->button(i);
        }
        out << found;
    }
    return out;
}

QList<QAbstractButton *> InSight::otherSegments(QWidget *screen)
{
    QList<QAbstractButton *> out;
    for (const Segments &found : segments(screen))
        out << found.others;
    return out;
}
