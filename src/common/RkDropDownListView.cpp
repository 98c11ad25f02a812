/*
 * Shows a bar of two buttons that open drop-down panels over a screen. A click toggles the button,
 * clears the other one and reports the button to the delegate, while showPanels and closePanels
 * set which panels and the dim layer are visible. setPanels takes the screen to be the first
 * panel's parent, watches it for resizes and creates a dim layer there. The dim layer swallows
 * touches and, on release, acts like a click on the open button. Panels and the dim layer are
 * placed just below the bar's height.
 */
#include "common/RkDropDownListView.h"

#include "common/RkDropDownListViewDelegate.h"
#include "common/SelectableButton.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace {
// Closed: the arrow points down; open: up.
QIcon dropDownBarArrowIcon()
{
    const QPixmap down = SvgImage::pixmap(QStringLiteral(":/images/arrow.svg"), QSize(12, 8));
    QIcon icon;
    // A pixmap that fails to load yields an empty icon, so the button shows no arrow.
    if (down.isNull())
        return icon;
    icon.addPixmap(down, QIcon::Normal, QIcon::Off);
    icon.addPixmap(down.transformed(QTransform().scale(1, -1)), QIcon::Normal, QIcon::On);
    return icon;
}
}

RkDropDownListView::RkDropDownListView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RkDropDownListView"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    auto *row = new QHBoxLayout(this);
    // The one-pixel bottom margin and the one-pixel spacing leave room for the lines paintEvent
    // draws along the bottom and between the buttons.
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(1);
    m_btn1 = makeButton(QStringLiteral("btn1"), 0);
    m_btn2 = makeButton(QStringLiteral("btn2"), 1);
    row->addWidget(m_btn1, 1);
    row->addWidget(m_btn2, 1);
    resize(AppWindow::phoneSize().width(), barHeight());
}

SelectableButton *RkDropDownListView::makeButton(const QString &name, int tag)
{
    auto *button = new SelectableButton(this);
    button->setObjectName(name);
    button->setTag(tag);
    button->setFont(Theme::font(TextStyle::Body));
    button->setIcon(dropDownBarArrowIcon());
    button->setIconSize(QSize(12, 8));
    // The arrow sits right of the title.
    button->setLayoutDirection(Qt::RightToLeft);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }"
                                         "QPushButton:checked { color: %2; }")
                              .arg(Theme::css(Theme::textColor()), Theme::css(Theme::themeColor())));
    connect(button, &QPushButton::clicked, this, [this, button] { Click(button); });
    return button;
}

RkDropDownListViewDelegate *RkDropDownListView::delegate() const
{
    return m_delegate.get();
}

void RkDropDownListView::setDelegate(RkDropDownListViewDelegate *delegate)
{
    m_delegate.set(delegate);
}

void RkDropDownListView::Click(SelectableButton *button)
{
    if (!button)
        return;
    // Toggling lets a second click close the open button, and clearing the other leaves at most
    // one selected after a click.
    button->setSelected(!button->isSelected());
    if (button == m_btn1 && m_btn2)
        m_btn2->setSelected(false);
    else if (button == m_btn2 && m_btn1)
        m_btn1->setSelected(false);
    if (RkDropDownListViewDelegate *target = delegate())
        target->RkDropDownListViewDidSelect(button);
}

void RkDropDownListView::setPanels(QWidget *first, QWidget *second)
{
    m_panels[0] = first;
    m_panels[1] = second;
    // Without a first panel no filter or dim layer is set up; the dim layer is created only once,
    // even across repeated calls.
    if (QWidget *screen = first ? first->parentWidget() : nullptr) {
        screen->installEventFilter(this);
        if (!m_dim) {
            m_dim = new QWidget(screen);
            m_dim->setObjectName(QStringLiteral("dropDownDim"));
            Theme::fill(m_dim, Theme::dimColor(77));
            m_dim->installEventFilter(this);
            m_dim->hide();
        }
    }
    layoutPanels();
}

void RkDropDownListView::layoutDim()
{
    QWidget *screen = m_dim ? m_dim->parentWidget() : nullptr;
    if (!screen)
        return;
    const int top = barHeight();
    // Covers the screen below the bar, with the height clamped at zero on a screen shorter than
    // the bar.
    m_dim->setGeometry(0, top, screen->width(), std::max(0, screen->height() - top));
}

void RkDropDownListView::layoutPanels()
{
    for (const QPointer<QWidget> &panel : m_panels) {
        QWidget *screen = panel ? panel->parentWidget() : nullptr;
        if (!screen)
            continue;
        const int top = barHeight();
        const int room = std::max(0, screen->height() - top);
        // A panel is as tall as its content at the screen width, capped by the room below the bar;
        // e.g. screen 600 and bar 44 give room 556, so a panel wanting 700 gets 556.
        panel->setGeometry(0, top, screen->width(), std::min(room, panel->heightForWidth(screen->width())));
    }
    layoutDim();
}

void RkDropDownListView::showPanels(bool first, bool second)
{
    // Placing first gives newly shown panels current geometry.
    layoutPanels();
    const bool shown[] = {first, second};
    if (m_dim) {
        m_dim->setVisible(first || second);
        // The dim layer is raised before the panels, so the shown panels end up above it.
        if (first || second)
            m_dim->raise();
    }
    for (int i = 0; i < 2; ++i) {
        if (!m_panels[i])
            continue;
        m_panels[i]->setVisible(shown[i]);
        if (shown[i])
            m_panels[i]->raise();
    }
}

void RkDropDownListView::closePanels()
{
    if (m_btn1)
        m_btn1->setSelected(false);
    if (m_btn2)
        m_btn2->setSelected(false);
    showPanels(false, false);
}

bool RkDropDownListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dim) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true; // the dimmed list takes no touch
        // Selection is checked button by button, so when none is selected the panels are simply
        // hidden.
        case QEvent::MouseButtonRelease:
            // As the open panel's button would: it closes, and its screen hears of it.
            if (m_btn1 && m_btn1->isSelected())
                Click(m_btn1);
            else if (m_btn2 && m_btn2->isSelected())
                Click(m_btn2);
            else
                showPanels(false, false);
            return true;
        default:
            break;
        }
    }
    // A screen resize re-places the panels and the dim layer; the screen is found again through
    // the first panel.
    if (event->type() == QEvent::Resize && m_panels[0] && watched == m_panels[0]->parentWidget())
        layoutPanels();
    return QWidget::eventFilter(watched, event);
}

void RkDropDownListView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor line(221, 221, 221);
    // The divider sits in the one-pixel gap left of the second button, or mid-width without it,
    // inset 10 pixels top and bottom.
    const int divider = m_btn2 ? m_btn2->x() - 1 : width() / 2;
    painter.fillRect(QRect(divider, 10, 1, std::max(0, height() - 20)), line);
    painter.fillRect(QRect(0, height() - 1, width(), 1), line);
}
