/*
 * A cover over a view with a centred dark rounded box holding a spinner and two plain labels.
 * While shown it takes the focus and swallows keys, window shortcuts, the wheel and Tab, and it
 * records printable typing. When hidden it gives the focus back and replays the recorded keys to
 * the focused text field through a queued call. A 50 ms timer turns the spinner, which reads the
 * HUD's angle through a pointer, and a single-shot timer drives hideAfterDelay. letInputThrough
 * turns all input capture off for subclasses.
 */
#include "platform/ui/ProgressHUD.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The spinning arc of the indeterminate mode.
class Spinner : public QWidget
{
public:
    // The pointer targets the owning HUD's m_angle. The spinner lives inside the HUD's box, so it
    // never outlives that field.
    Spinner(const int *angle, QWidget *parent) : QWidget(parent), m_angle(angle) { setFixedSize(37, 37); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, and the negated start turns the arc clockwise as
        // m_angle grows. The arc spans 270 degrees, leaving a 90-degree gap. The 3-pixel inset
        // keeps the 3-pixel pen inside the widget.
        painter.drawArc(rect().adjusted(3, 3, -3, -3), -*m_angle * 16, 270 * 16);
    }

private:
    const int *m_angle;
};
}

// m_angle is declared before m_box and m_spinner, so it is already zero when the spinner receives
// its address.
ProgressHUD::ProgressHUD(QWidget *view)
    : m_box(new QWidget(this)), m_spinner(new Spinner(&m_angle, m_box)), m_label(new PlainLabel(m_box)),
      m_details(new PlainLabel(m_box))
{
    setObjectName(QStringLiteral("progressHUD"));
    m_box->setObjectName(QStringLiteral("hudBox"));
    // Without this attribute a plain QWidget does not paint its style-sheet background or rounded
    // border.
    m_box->setAttribute(Qt::WA_StyledBackground);
    m_box->setStyleSheet(QStringLiteral("#hudBox { background: rgba(0,0,0,204); border-radius: 10px; }"));
    m_box->setMaximumWidth(300);

    m_label->setObjectName(QStringLiteral("hudLabel"));
    m_label->setFont(Theme::systemFont(16, true));
    m_details->setObjectName(QStringLiteral("hudDetailsLabel"));
    m_details->setFont(Theme::systemFont(12, true));
    for (QLabel *label : {m_label, m_details}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        // Labels start hidden; updateLayout shows each one only once it has text.
        label->hide();
    }

    auto *column = new QVBoxLayout(m_box);
    column->setSpacing(4);
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    column->addWidget(m_label);
    column->addWidget(m_details);
    auto *centre = new QGridLayout(this);
    centre->addWidget(m_box, 0, 0, Qt::AlignCenter);
    updateLayout();

    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] { hideAnimated(true); });
    m_spinTimer.setInterval(50);
    connect(&m_spinTimer, &QTimer::timeout, this, [this] {
        // The angle advances 30 degrees every 50 ms, a full turn in 600 ms. The modulo keeps it in
        // the range 0 to 330.
        m_angle = (m_angle + 30) % 360;
        m_spinner->update();
    });

    // The cover holds the focus while it is up, so no key reaches what lies under it.
    setFocusPolicy(Qt::StrongFocus);
    attachTo(view);
    // Uses plain QWidget::hide because nothing has been shown yet, so no hidden signal, focus
    // return or key replay should happen.
    QWidget::hide();
}

ProgressHUD *ProgressHUD::showHUDAddedTo(QWidget *view, bool animated)
{
    auto *hud = new ProgressHUD(view);
    // Makes the HUD delete itself once it is hidden.
    hud->setRemoveFromSuperViewOnHide(true);
    hud->showAnimated(animated);
    return hud;
}

bool ProgressHUD::hideHUDForView(QWidget *view, bool animated)
{
    ProgressHUD *hud = HUDForView(view);
    if (!hud)
        return false;
    // Forces removal even for a HUD that was built without it.
    hud->setRemoveFromSuperViewOnHide(true);
    hud->hideAnimated(animated);
    return true;
}

ProgressHUD *ProgressHUD::HUDForView(QWidget *view)
{
    if (!view)
        return nullptr;
    const auto huds = view->findChildren<ProgressHUD *>(Qt::FindDirectChildrenOnly);
    // Walks backward, so the shown HUD latest in the view's child list wins. Hidden ones still
    // awaiting deletion are passed over.
    for (auto it = huds.rbegin(); it != huds.rend(); ++it)
        if ((*it)->m_shown)
            return *it;
    return nullptr;
}

void ProgressHUD::setMode(Mode mode)
{
    m_mode = mode;
    updateLayout();
}

QString ProgressHUD::labelText() const
{
    return m_label->text();
}

void ProgressHUD::setLabelText(const QString &text)
{
    m_label->setText(text);
    updateLayout();
}

QString ProgressHUD::detailsLabelText() const
{
    return m_details->text();
}

void ProgressHUD::setDetailsLabelText(const QString &text)
{
    m_details->setText(text);
    updateLayout();
}

QFont ProgressHUD::detailsLabelFont() const
{
    return m_details->font();
}

void ProgressHUD::setDetailsLabelFont(const QFont &font)
{
    m_details->setFont(font);
}

void ProgressHUD::setMargin(int margin)
{
    m_margin = margin;
    updateLayout();
}

void ProgressHUD::updateLayout()
{
    // Text mode shows only the labels.
    m_spinner->setVisible(m_mode == Mode::Indeterminate);
    m_label->setVisible(!m_label->text().isEmpty());
    m_details->setVisible(!m_details->text().isEmpty());
    // The margin is applied on all four sides inside the box.
    m_box->layout()->setContentsMargins(m_margin, m_margin, m_margin, m_margin);
}

void ProgressHUD::showAnimated(bool animated)
{
    // Showing and hiding are immediate either way.
    Q_UNUSED(animated);
    m_shown = true;
    // The spinner only turns when the HUD is shown in indeterminate mode.
    if (m_mode == Mode::Indeterminate)
        m_spinTimer.start();
    // Covers the parent's whole area. Without a parent it keeps its own rect.
    setGeometry(parentWidget() ? parentWidget()->rect() : rect());
    QWidget::show();
    raise();
    // Called after show, since a hidden widget cannot take the focus.
    takeFocus();
}

void ProgressHUD::hideAnimated(bool animated)
{
    Q_UNUSED(animated);
    // Repeated hides do nothing, so hidden is emitted and deletion scheduled once per show.
    if (!m_shown)
        return;
    m_shown = false;
    m_hideTimer.stop();
    m_spinTimer.stop();
    // Read before hiding, because hiding a focused widget moves the focus away and hasFocus would
    // then be false.
    const bool hadFocus = m_takesInput && hasFocus();
    QWidget::hide();
    if (hadFocus)
        giveFocusBack();
    // Comes after the focus is restored, and its queued replay runs later still, so the keys reach
    // whatever holds the focus at that time.
    handOverTyping();
    emit hidden();
    if (m_removeOnHide)
        deleteLater();
}

void ProgressHUD::hideAfterDelay(int msecs)
{
    // A negative delay becomes 0, which hides on a later turn of the event loop. A new call
    // replaces any earlier scheduled hide.
    m_hideTimer.start(std::max(0, msecs));
}

void ProgressHUD::letInputThrough()
{
    m_takesInput = false;
    // Mouse events pass to the widgets beneath, and takeFocus returns early once m_takesInput is
    // false.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ProgressHUD::takeFocus()
{
    if (!m_takesInput)
        return;
    QWidget *focused = QApplication::focusWidget();
    QWidget *host = parentWidget();
    // Remembers the focused widget only when it lies inside the host, or when there is no host. If
    // the cover already holds the focus, as on a second show, the earlier remembered widget is
    // kept.
    if (focused && focused != this && (!host || host == focused || host->isAncestorOf(focused)))
        m_focusBefore = focused;
    else if (focused != this)
        m_focusBefore = nullptr;
    setFocus(Qt::OtherFocusReason);
}

void ProgressHUD::giveFocusBack()
{
    QWidget *before = m_focusBefore;
    m_focusBefore = nullptr;
    // Skips the widget if it was deleted (the QPointer is null), hidden or disabled in the
    // meantime.
    if (before && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::OtherFocusReason);
}

namespace {

// Text a field takes as typed: no key that presses or moves anything
// (Return, Space, Tab, Backspace), no shortcut.
bool isTyping(const QKeyEvent *event)
{
    // Shift is allowed, so capitals and shifted symbols still count as typing.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    // "a" passes, while " " and Tab fail the space test and Return fails the printable test. Keys
    // with no text, such as arrows, give an empty string and fail too.
    return !text.isEmpty()
           && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() && !c.isSpace(); });
}

} // namespace

void ProgressHUD::handOverTyping()
{
    // The list is emptied here, so each recorded key is replayed at most once.
    const QList<TypedKey> typed = std::exchange(m_typed, {});
    if (typed.isEmpty())
        return;
    const QPointer<QWidget> window = this->window();
    // Queued on qApp, so it runs after the event whose handling hid the cover, and it still runs
    // when the HUD has been deleted by then.
    QMetaObject::invokeMethod(
        qApp,
        [typed, window] {
            QWidget *field = QApplication::focusWidget();
            // Only a field of the cover's window that takes text gets it.
            if (!window || !field || field->window() != window || !field->isEnabled()
                || !field->testAttribute(Qt::WA_InputMethodEnabled))
                return;
            for (const TypedKey &key : typed) {
                // Each key becomes a synthetic press and release, in the order typed.
                QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
                QCoreApplication::sendEvent(field, &press);
                QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
                QCoreApplication::sendEvent(field, &release);
            }
        },
        Qt::QueuedConnection);
}

bool ProgressHUD::event(QEvent *event)
{
    // A window's shortcut (a web page's Escape for back) is a key too: the
    // cover takes it before the shortcut fires.
    if (event->type() == QEvent::ShortcutOverride && m_takesInput && m_shown) {
        // An accepted ShortcutOverride makes Qt deliver the key as a key press to the focused
        // cover instead of firing the shortcut.
        event->accept();
        return true;
    }
    return OverlayView::event(event);
}

// Return, Space and every other key meant for what lies under the cover end
// here; text typed is kept for the field that gets the focus back.
void ProgressHUD::keyPressEvent(QKeyEvent *event)
{
    if (m_takesInput && m_shown && isTyping(event))
        m_typed.append(TypedKey{event->key(), event->modifiers(), event->text()});
    // Accepted even when not recorded, so the key does not propagate to the parent.
    event->accept();
}

void ProgressHUD::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void ProgressHUD::wheelEvent(QWheelEvent *event)
{
    // Accepted so the wheel does not scroll anything under the cover.
    event->accept();
}

// Tab moves the focus nowhere under the cover.
bool ProgressHUD::focusNextPrevChild(bool)
{
    // Returning true reports the move as done while leaving the focus on the cover.
    return true;
}
