/*
 * Shows borrowed content in a rounded panel with an upward arrow, over the window of the view it
 * is presented from. presentPopoverFromRect places the panel and arrow, remembers the content's
 * parent and reparents the content into the overlay. close and the destructor both hand the
 * content back through returnContent. A press outside closes it with didDismiss,
 * dismissPopoverAnimated closes it silently, and either way it deletes itself later.
 */
#include "common/PopoverController.h"

#include "platform/ui/Theme.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <algorithm>

PopoverController::PopoverController(QWidget *contentViewController, QWidget *parent)
    : OverlayView(parent), m_content(contentViewController)
{
    setObjectName(QStringLiteral("popover"));
    if (m_content)
        m_contentSize = m_content->size();
}

PopoverController::~PopoverController()
{
    returnContent();
}

void PopoverController::returnContent()
{
    // The content is only lent; content whose owner is already gone goes
    // instead of leaking.
    if (!m_content || m_content->parentWidget() != this)
        return;
    // m_hadContentParent tells a deleted parent, whose QPointer is now null, from content that
    // never had one; the latter goes back parentless.
    if (m_hadContentParent && !m_contentParent) {
        delete m_content.data();
        return;
    }
    m_content->hide();
    m_content->setParent(m_contentParent);
}

void PopoverController::presentPopoverFromRect(const QRect &rect, QWidget *view, bool animated)
{
    if (!m_content || !view || m_visible)
        return;
    QWidget *host = view->window();
    attachTo(host);

    const int margin = 5;
    const QRect anchor(view->mapTo(host, rect.topLeft()), rect.size());
    const QSize size = m_contentSize.isValid() ? m_contentSize : m_content->size();
    const int hostWidth = host->width();
    int x = anchor.center().x() - size.width() / 2;
    // Keeps the panel 5 from both window edges: host 320 wide, content 132, anchor centre 300
    // gives x = 234, clamped to 183; a panel wider than the window starts at 5.
    x = std::clamp(x, margin, std::max(margin, hostWidth - margin - size.width()));
    const int top = anchor.bottom() + 1;
    m_panel = QRect(x, top, size.width(), size.height() + arrowHeight());
    // Keeps the arrow 12 inside the panel's sides: with x = 183 the range is 195 to 303, so it
    // stays at 300.
    m_arrowX = std::clamp(anchor.center().x(), x + arrowHeight() + 4, x + size.width() - arrowHeight() - 4);

    m_contentParent = m_content->parentWidget();
    m_hadContentParent = m_contentParent != nullptr;
    m_content->setParent(this);
    m_content->setGeometry(x, top + arrowHeight(), size.width(), size.height());
    m_content->show();
    m_visible = true;

    if (animated) {
        // The effect is dropped when the fade ends, so the shown panel draws without it.
        m_fade = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(m_fade);
        auto *fadeIn = new QPropertyAnimation(m_fade, "opacity", this);
        fadeIn->setDuration(200);
        fadeIn->setStartValue(0.0);
        fadeIn->setEndValue(1.0);
        connect(fadeIn, &QPropertyAnimation::finished, this, [this] {
            setGraphicsEffect(nullptr);
            m_fade = nullptr;
        });
        fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    }
    update();
}

void PopoverController::dismissPopoverAnimated(bool animated)
{
    Q_UNUSED(animated);
    close(false);
}

void PopoverController::close(bool notify)
{
    // A second close, from a press or a dismissal, does nothing.
    if (!m_visible)
        return;
    m_visible = false;
    returnContent();
    hide();
    deleteLater();
    if (notify)
        emit didDismiss();
}

void PopoverController::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel.contains(event->position().toPoint()))
        close(true);
    // A press inside the panel is accepted too, so it is not passed on to the parent widget.
    event->accept();
}

void PopoverController::paintEvent(QPaintEvent *event)
{
    OverlayView::paintEvent(event);
    if (!m_visible)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(m_panel.x(), m_panel.y() + arrowHeight(), m_panel.width(), m_panel.height() - arrowHeight());
    QPainterPath path;
    path.addRoundedRect(body, 6, 6);
    QPainterPath arrow;
    // The triangle's base lies one pixel inside the body, so united() joins them into a single
    // outline.
    arrow.moveTo(m_arrowX - arrowHeight(), body.top() + 1);
    arrow.lineTo(m_arrowX, m_panel.y());
    arrow.lineTo(m_arrowX + arrowHeight(), body.top() + 1);
    arrow.closeSubpath();
    path = path.united(arrow);
    painter.setPen(QPen(Theme::dimColor(40), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
}
