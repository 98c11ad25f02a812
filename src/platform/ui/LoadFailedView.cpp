/*
 * A full-area failure message with a reload button, meant to cover its parent widget. A click on
 * the button stores that button in a pointer shared by every instance, then emits reloadTapped.
 * coverParent must be called once the view has a parent: it installs the view as an event filter
 * on that parent, sizes the view to the parent and raises it. From then on, eventFilter keeps the
 * size matched and pushes newly polished sibling widgets under the view. hideEvent drops any focus
 * held inside the view before it goes.
 */
#include "platform/ui/LoadFailedView.h"

#include "platform/ui/OverlayView.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QChildEvent>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// One static pointer shared by all instances; as a QPointer it reads nullptr once that button is
// destroyed.
QPointer<QPushButton> &lastTapped()
{
    static QPointer<QPushButton> button;
    return button;
}

} // namespace

LoadFailedView::LoadFailedView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadFailedView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->setSpacing(12);
    layout->addStretch(1);
    m_label = new PlainLabel(defaultText(), this);
    m_label->setObjectName(QStringLiteral("loadFailedLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    Theme::setTextStyle(m_label, TextStyle::Body, Theme::secondaryTextColor());
    layout->addWidget(m_label);
    m_reloadButton = new QPushButton(QStringLiteral("重新加载"), this);
    m_reloadButton->setObjectName(QStringLiteral("reloadButton"));
    m_reloadButton->setMinimumSize(120, 36);
    m_reloadButton->setStyleSheet(Theme::filledButtonStyle(Theme::themeColor(), 6));
    m_reloadButton->setFont(Theme::systemFont(15));
    connect(m_reloadButton, &QPushButton::clicked, this, [this] {
        // Recorded before the emit, so a handler whose reload fails at once already finds this
        // button.
        lastTapped() = m_reloadButton;
        emit reloadTapped();
    });
    layout->addWidget(m_reloadButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

QPushButton *LoadFailedView::lastTappedReload()
{
    return lastTapped();
}

QString LoadFailedView::defaultText()
{
    return QStringLiteral("加载失败，请检查网络后重试");
}

void LoadFailedView::setFailureText(const QString &text)
{
    // Both a null and an empty text fall back to defaultText().
    m_label->setText(text.isEmpty() ? defaultText() : text);
}

void LoadFailedView::coverParent()
{
    QWidget *parent = parentWidget();
    // With no parent, nothing is installed and the view keeps its own geometry.
    if (!parent)
        return;
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    // Raised over the siblings already there; later ones are handled in eventFilter.
    raise();
}

bool LoadFailedView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // A child is polished as it is first shown, or as it comes in shown already.
    if (watched == parentWidget() && event->type() == QEvent::ChildPolished && !isHidden()) {
        // ChildPolished may carry any QObject; the qobject_cast leaves out non-widgets.
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        // Only the view itself, top-level windows and OverlayView instances are exempt, so those
        // stay above the view.
        if (child && child != this && !child->isWindow() && !qobject_cast<OverlayView *>(child))
            child->stackUnder(this);
    }
    // The event is never consumed, so the parent still handles its resizes and children.
    return QWidget::eventFilter(watched, event);
}

void LoadFailedView::hideEvent(QHideEvent *event)
{
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    QWidget::hideEvent(event);
}
