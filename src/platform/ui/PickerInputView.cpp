/*
 * Builds a white panel with a toolbar of cancel and confirm buttons above caller-supplied content,
 * and shows it at the bottom of a field's window with a translucent cover over the rest. attachTo
 * hooks the field's focus-in and mouse release to showForField. Each button emits its signal, then
 * endEditing hides the panel and clears the field's focus under m_ending, so the returning focus
 * does not reopen it. closeWithScreenOf ties the panel to the ViewController holding the field: it
 * cancels when that screen disappears and quietly hides when the screen is destroyed.
 */
#include "platform/ui/PickerInputView.h"

#include "platform/ui/Theme.h"
#include "platform/ui/ViewController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PickerInputView::PickerInputView(QWidget *content, const QString &doneTitle, QWidget *parent)
    : QWidget(parent), m_content(content)
{
    setObjectName(QStringLiteral("pickerInputView"));
    // An auto-filled white palette makes the panel opaque over the form.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pickerToolbar"));
    bar->setFixedHeight(44);
    bar->setStyleSheet(
        QStringLiteral("#pickerToolbar { background: rgb(248,248,248); border-top: 1px solid rgb(200,200,200); }"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(20, 0, 20, 0);
    const QString buttonStyle = QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
                                    .arg(Theme::themeColor().name());
    m_cancel = new QPushButton(QStringLiteral("取消"), bar);
    m_cancel->setObjectName(QStringLiteral("pickerCancel"));
    m_done = new QPushButton(doneTitle, bar);
    m_done->setObjectName(QStringLiteral("pickerDone"));
    for (QPushButton *button : {m_cancel, m_done}) {
        button->setStyleSheet(buttonStyle);
        button->setFont(Theme::barButtonFont());
        // With no focus policy, tapping a button leaves the focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
    }
    barLayout->addWidget(m_cancel);
    barLayout->addStretch(1);
    barLayout->addWidget(m_done);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    if (m_content) {
        // The panel takes ownership of the content.
        m_content->setParent(this);
        layout->addWidget(m_content, 1);
    }

    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // The signal is emitted before hiding, so its handlers run while the picker is still
        // shown.
        emit cancelled();
        endEditing();
    });
    connect(m_done, &QPushButton::clicked, this, [this] {
        emit done();
        endEditing();
    });
    // Starts hidden; only showForField shows it.
    hide();
}

PickerInputView::~PickerInputView()
{
    // The cover is a child of the window, not of this panel, so it is deleted here; the QPointer
    // is null if the window already deleted it.
    delete m_dim;
}

void PickerInputView::attachTo(QLineEdit *field)
{
    // Moving to another field removes the filter from the old one.
    if (m_field)
        m_field->removeEventFilter(this);
    m_field = field;
    m_watched = field;
    if (!field)
        return;
    field->setReadOnly(true); // chosen, never typed
    field->installEventFilter(this);
}

bool PickerInputView::eventFilter(QObject *watched, QEvent *event)
{
    // A release reopens a picker on a field that already has focus, which brings no new focus-in.
    if (watched == m_watched && !m_ending
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease))
        showForField();
    return QWidget::eventFilter(watched, event);
}

void PickerInputView::showForField()
{
    // Without a field, the panel's own parent serves as the window.
    QWidget *window = m_field ? m_field->window() : parentWidget();
    if (!window)
        return;
    if (parentWidget() != window)
        setParent(window);
    // Raised over the window, the picker would otherwise stay over whatever screen comes next.
    if (m_field)
        closeWithScreenOf(m_field);
    // One field is edited at a time: its picker takes the place of another field's.
    for (PickerInputView *other : window->findChildren<PickerInputView *>(Qt::FindDirectChildrenOnly)) {
        if (other != this)
            other->hide();
    }
    // At least 194 pixels high: the 44-pixel bar plus 150 for the content.
    const int height = qMax(sizeHint().height(), 44 + 150);
    // One cover is kept per window; showing in another window deletes the old cover and makes a
    // new one.
    if (!m_dim || m_dim->parentWidget() != window) {
        delete m_dim;
        m_dim = new QWidget(window);
        m_dim->setObjectName(QStringLiteral("pickerDimmedCover"));
        m_dim->setAttribute(Qt::WA_TransparentForMouseEvents);
        Theme::fill(m_dim, Theme::dimColor(77));
    }
    // The cover spans only the part above the panel: a 640-high window with a 194-high panel dims
    // the top 446 pixels.
    m_dim->setGeometry(0, 0, window->width(), window->height() - height);
    m_dim->show();
    m_dim->raise();
    setGeometry(0, window->height() - height, window->width(), height);
    show();
    raise();
}

void PickerInputView::closeWithScreenOf(QWidget *widget)
{
    ViewController *screen = ViewController::holding(widget);
    // Showing again for the same screen adds no second set of connections.
    if (screen == m_screen)
        return;
    // The old screen's connections are dropped, so only the current screen can close the picker.
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (!screen)
        return;
    connect(screen, &ViewController::disappearing, this, [this] {
        // A hidden picker ignores the screen leaving, so cancelled fires only while something is
        // being edited.
        if (isHidden())
            return;
        emit cancelled();
        endEditing();
    });
    connect(screen, &QObject::destroyed, this, [this] {
        if (isHidden())
            return;
        // Only hidden, with neither endEditing nor cancelled, so nothing reaches the field or the
        // screen's handlers.
        hide();
        emit abandoned();
    });
}

void PickerInputView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The cover is not the panel's child, so it is hidden here along with every hide, including
    // another picker hiding this one.
    if (m_dim)
        m_dim->hide();
}

void PickerInputView::endEditing()
{
    // Hiding hands the focus back along the chain, often to the field itself:
    // that must not open the picker again.
    m_ending = true;
    hide();
    if (m_field)
        m_field->clearFocus();
    // Cleared only after the focus has settled, so later focus on the field opens the picker
    // again.
    m_ending = false;
}
