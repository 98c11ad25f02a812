/*
 * Test helpers that find LoadPart widgets under a root and check whether a part's content is
 * really painted. The check grabs the part's visible area once as it is and once with the content
 * widgets hidden, then compares the two images. contentSeenUnderFailure puts these together to
 * name the parts that show a failure yet still paint content. reloadButton and reached check what
 * the failure view offers to a click.
 */
#include "app/RenderedParts.h"

#include "app/InSight.h"
#include "platform/ui/LoadPart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSizePolicy>

namespace {

// Where the widget lies in its window, cut by what it lies in.
QRect rectInWindow(const QWidget *widget)
{
    QRect rect = widget->rect();
    // Each step adds the position in the parent and clips to the parent's rect, so a widget partly
    // scrolled out keeps only its visible part.
    for (const QWidget *w = widget; !w->isWindow(); w = w->parentWidget()) {
        rect.translate(w->pos());
        rect &= w->parentWidget()->rect();
    }
    return rect;
}

} // namespace

QList<LoadPart *> RenderedParts::in(QWidget *root)
{
    QList<LoadPart *> out;
    // findChildren gives only descendants, so the root is checked on its own.
    if (auto *part = dynamic_cast<LoadPart *>(root))
        out << part;
    for (QWidget *widget : root->findChildren<QWidget *>())
        if (auto *part = dynamic_cast<LoadPart *>(widget))
            out << part;
    return out;
}

QString RenderedParts::nameOf(LoadPart *part)
{
    const QWidget *widget = part->partWidget();
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
}

bool RenderedParts::drawnIn(QWidget *area, const QList<QWidget *> &widgets)
{
    QWidget *window = area->window();
    const QRect rect = rectInWindow(area);
    // An area clipped away entirely cannot show anything, so it counts as not drawn.
    if (rect.isEmpty())
        return false;
    const QImage asItIs = window->grab(rect).toImage();
    // Hidden in the room they take, so nothing around them moves; the focus
    // a hidden widget hands on comes back.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    struct Hidden
    {
        QPointer<QWidget> widget;
        QSizePolicy policy;
    };
    QList<Hidden> hidden;
    for (QWidget *widget : widgets) {
        // Already hidden widgets are skipped so the restore below does not show them.
        if (!widget || widget->isHidden())
            continue;
        hidden << Hidden{widget, widget->sizePolicy()};
        QSizePolicy keepRoom = widget->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(keepRoom);
        widget->hide();
    }
    const QImage without = window->grab(rect).toImage();
    for (auto it = hidden.crbegin(); it != hidden.crend(); ++it) {
        // A widget deleted meanwhile leaves a null QPointer and is skipped.
        if (!it->widget)
            continue;
        it->widget->show();
        it->widget->setSizePolicy(it->policy);
    }
    if (focused && QApplication::focusWidget() != focused)
        focused->setFocus();
    // Identical grabs mean the content is covered or paints nothing there.
    return asItIs != without;
}

bool RenderedParts::contentDrawn(LoadPart *part)
{
    return drawnIn(part->partWidget(), part->contentWidgets());
}

QAbstractButton *RenderedParts::reloadButton(LoadPart *part)
{
    QWidget *view = part->failureView();
    if (!view)
        return nullptr;
    // A button used as the whole view is returned without checking that it is shown.
    if (auto *button = qobject_cast<QAbstractButton *>(view))
        return button;
    for (QAbstractButton *button : view->findChildren<QAbstractButton *>())
        if (InSight::isShown(button) && !button->text().isEmpty())
            return button;
    return nullptr;
}

bool RenderedParts::reached(const QWidget *widget)
{
    if (!widget || !InSight::isShown(widget))
        return false;
    const QWidget *window = widget->window();
    // childAt returns the topmost widget at the centre, so a sibling lying over the widget makes
    // this false.
    const QWidget *hit = window->childAt(widget->mapTo(window, widget->rect().center()));
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

QStringList RenderedParts::contentSeenUnderFailure(QWidget *window)
{
    QStringList out;
    for (LoadPart *part : in(window))
        if (part->showsFailure() && part->failureView() && InSight::isShown(part->partWidget()) && contentDrawn(part))
            out << nameOf(part);
    return out;
}
