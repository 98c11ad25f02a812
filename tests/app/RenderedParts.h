#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class LoadPart;
class QAbstractButton;
class QWidget;

// What the window draws of the parts loads fill, by its pixels: a part's
// content counts as seen when the window drawn with it hidden differs where
// the part lies, so content behind a transparent failure view, or beside it,
// is seen, and content under an opaque one is not.
class RenderedParts
{
public:
    // Every part in the widget's tree, the widget too, found by what it is:
    // a new kind of part is found as the others are.
    static QList<LoadPart *> in(QWidget *root);
    // The part's class, then its object name, for messages.
    static QString nameOf(LoadPart *part);
    // Whether hiding the widgets changes what the window draws where area
    // lies (the part of it in sight).
    static bool drawnIn(QWidget *area, const QList<QWidget *> &widgets);
    // Whether anything of the part's content is drawn where it lies.
    static bool contentDrawn(LoadPart *part);
    // The button of the part's failure view that sends again what failed.
    static QAbstractButton *reloadButton(LoadPart *part);
    // Whether a tap at the widget's centre, through the window, reaches it.
    static bool reached(const QWidget *widget);
    // The parts in the window whose failure view is up and whose content is
    // drawn all the same, by name: none may be.
    static QStringList contentSeenUnderFailure(QWidget *window);
};
