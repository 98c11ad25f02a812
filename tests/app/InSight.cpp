/*
 * Judges what a user would actually see or reach in a test window. isShown counts a widget as seen
 * only if it is visible and larger than 1×1 pixel, and the other helpers build on it. They find
 * shown failure views, the chosen and other buttons of segmented controls and tab strips, parts
 * that asked for data yet display nothing, and the buttons a tap at their centre would hit.
 */
#include "app/InSight.h"

#include "common/SegmentedControl.h"
#include "common/SelectableButton.h"
#include "common/TabStrip.h"
#include "platform/ui/LoadArea.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/LoadState.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "registration/PriceFailureBar.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSet>

// A width or height of 1 or less counts as not shown, so collapsed widgets that still report
// visible are left out.
bool InSight::isShown(const QWidget *widget)
{
    return widget->isVisible() && widget->width() > 1 && widget->height() > 1;
}

// Only the explicit hidden flag is checked up the parent chain, so this holds even before the
// window is shown, where isVisible would be false.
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

// For each shown control only its shown buttons count: the selected one becomes chosen, the rest
// others. If the selected button is not shown, chosen keeps its default. SegmentedControl entries
// come before TabStrip ones in the result.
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

// A table without a model counts as having no rows.
bool InSight::hasRows(const TableView *table)
{
    return table->model() && table->model()->itemCount() > 0;
}

namespace {

// A part still Unasked has not tried to load, so it is never reported blank.
bool hasAsked(const LoadPart *part)
{
    return part->loadState().phase != LoadState::Phase::Unasked;
}

} // namespace

// A table is reported when it has asked, is shown or shows its empty state, and has no rows, no
// failure view and no shown empty state. An area is reported when it has asked and is shown but
// has no content, failure view or empty label. A price bar is reported when its state draws as a
// failure while the bar is not shown.
QStringList InSight::blankParts(QWidget *screen)
{
    QStringList out;
    for (TableView *table : screen->findChildren<TableView *>()) {
        const bool emptyStateShown = table->isEmptyStateShown() && isShown(table->emptyView());
        if (!hasAsked(table) || (!isShown(table) && !emptyStateShown))
            continue;
        if (!hasRows(table) && !table->isLoadFailedShown() && !emptyStateShown)
            out << QStringLiteral("the table ") + table->objectName();
    }
    for (LoadArea *area : screen->findChildren<LoadArea *>())
        if (hasAsked(area) && isShown(area) && !area->showsContent() && !isShown(area->loadFailedView())
            && !(area->isEmptyStateShown() && isShown(area->emptyLabel())))
            out << QStringLiteral("the area ") + area->objectName();
    for (PriceFailureBar *bar : screen->findChildren<PriceFailureBar *>())
        if (bar->drawsAsFailure(bar->loadState()) && !isShown(bar))
            out << QStringLiteral("the price bar");
    return out;
}

QList<QAbstractButton *> InSight::actionButtonsReached(const ScreenHarness &h)
{
    // Inside the navigation bar only the top screen's right bar buttons count as actions; other
    // bar buttons are skipped below.
    QSet<const QAbstractButton *> barActions;
    NavigationController *stack = h.stack();
    if (stack && stack->topViewController())
        for (BarButtonItem *item : stack->topViewController()->navigationItem()->rightBarButtonItems())
            if (const QAbstractButton *button = stack->navigationBar()->buttonForItem(item))
                barActions << button;
    QList<QAbstractButton *> out;
    for (QAbstractButton *button : h.window.findChildren<QAbstractButton *>()) {
        if (!isShown(button) || !button->isEnabled() || enclosing<LoadFailedView>(button)
            || enclosing<PriceFailureBar>(button))
            continue;
        if (enclosing<NavigationBar>(button) && !barActions.contains(button))
            continue;
        // A hit test at the button's centre: if an overlay covers that point, childAt returns the
        // overlay rather than the button or one of its children, so the button is left out.
        const QWidget *at = h.window.childAt(button->mapTo(&h.window, button->rect().center()));
        if (at == button || button->isAncestorOf(at))
            out << button;
    }
    return out;
}
