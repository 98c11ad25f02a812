#pragma once

#include "platform/ui/OverlayView.h"

#include <QPointer>
#include <QSize>

class QGraphicsOpacityEffect;

// A small panel with an arrow pointing up at the control it came from,
// over the whole window. A touch outside the panel closes it and emits
// didDismiss(); dismissPopoverAnimated() closes it without the signal.
// The content is lent: on closing it goes back to its former parent,
// hidden. The popover deletes itself once closed.
class PopoverController : public OverlayView
{
    Q_OBJECT
public:
    explicit PopoverController(QWidget *contentViewController, QWidget *parent = nullptr);
    ~PopoverController() override;

    static int arrowHeight() { return 8; }

    QWidget *contentViewController() const { return m_content; }
    // The panel's inner size; the content's size when not set.
    QSize popoverContentSize() const { return m_contentSize; }
    void setPopoverContentSize(const QSize &size) { m_contentSize = size; }

    bool isPopoverVisible() const { return m_visible; }
    // rect is in view's coordinates; the panel opens below it.
    void presentPopoverFromRect(const QRect &rect, QWidget *view, bool animated);
    void dismissPopoverAnimated(bool animated);

    // The panel (arrow included) in the window.
    QRect panelGeometry() const { return m_panel; }

signals:
    void didDismiss();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void close(bool notify);
    void returnContent();

    QPointer<QWidget> m_content;
    QPointer<QWidget> m_contentParent;
    bool m_hadContentParent = false;
    QSize m_contentSize;
    QRect m_panel;
    int m_arrowX = 0;
    bool m_visible = false;
    QGraphicsOpacityEffect *m_fade = nullptr;
};
