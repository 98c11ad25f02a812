#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class LoadFailedView;
class ScreenHarness;
class QAbstractButton;
class TableView;

// What a person sees of a screen in the tests that open every screen: the
// widgets shown, the failure views, the segments and tabs a finger taps.
class InSight
{
public:
    // One segmented bar or tab strip in sight: its chosen button, if any,
    // and the others, in their order.
    struct Segments
    {
        QList<QAbstractButton *> others;
        QAbstractButton *chosen = nullptr;
    };

    // Shown, and larger than a point each way.
    static bool isShown(const QWidget *widget);
    // Neither it nor anything it lies in is hidden, whether the window is
    // shown yet or not.
    static bool nothingHides(const QWidget *widget);
    // The texts that hold the marker.
    static QStringList holding(const QStringList &texts, const QString &marker);
    // Every LoadFailedView shown in the window, the screen's own or a part's.
    static QList<LoadFailedView *> failureViews(const QWidget *window);
    // The segmented bars and tab strips of the screen in sight.
    static QList<Segments> segments(QWidget *screen);
    // Their buttons other than the chosen ones.
    static QList<QAbstractButton *> otherSegments(QWidget *screen);
    // Whether the table holds a row.
    static bool hasRows(const TableView *table);
    // The parts of the screen that asked and show nothing of how their loads
    // ended: a table in sight with no row, no empty state and no failure
    // view; a tile area with neither tiles, its empty text nor its failure view; a price bar
    // out of sight after its price could not be had. An empty state that
    // says nothing leaves it to the screen's own label.
    static QStringList blankParts(QWidget *screen);
    // The buttons a finger reaches in the window, but
    // those of failure views (重新加载, the price bar's 重新获取) and the bar's
    // back: shown, enabled and not covered at their centre. On the bar only
    // the top screen's right items act on what it shows.
    static QList<QAbstractButton *> actionButtonsReached(const ScreenHarness &h);

    // The nearest widget of the kind the widget lies in (not itself), or null.
    template <typename T>
    static const T *enclosing(const QWidget *widget)
    {
        return widget ? enclosingOrSelf<T>(widget->parentWidget()) : nullptr;
    }
    // The same, the widget itself included.
    template <typename T>
    static const T *enclosingOrSelf(const QWidget *widget)
    {
        for (const QWidget *w = widget; w; w = w->parentWidget())
            if (auto *found = qobject_cast<const T *>(w))
                return found;
        return nullptr;
    }
};
