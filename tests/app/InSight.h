#pragma once

#include <QList>
#include <QStringList>

class LoadFailedView;
class QAbstractButton;
class QWidget;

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
};
