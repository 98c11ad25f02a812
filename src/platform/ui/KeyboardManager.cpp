/*
 * Keeps one application-wide event filter installed only while both flags are set. The filter
 * takes focus from the current text editor when a mouse press lands on another widget of the same
 * window. endEditing() does the same on request for editors inside a given view.
 */
#include "platform/ui/KeyboardManager.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

KeyboardManager &KeyboardManager::sharedManager()
{
    static KeyboardManager *manager = new KeyboardManager; // lives as long as the process
    return *manager;
}

void KeyboardManager::setEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

void KeyboardManager::setShouldResignOnTouchOutside(bool resign)
{
    m_resignOnTouchOutside = resign;
    update();
}

void KeyboardManager::update()
{
    const bool wanted = m_enabled && m_resignOnTouchOutside;
    // The filter is installed or removed only when the wanted state changes. Without an
    // application nothing happens and m_installed stays unchanged, so a later call tries again.
    if (wanted == m_installed || !qApp)
        return;
    if (wanted)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    m_installed = wanted;
}

bool KeyboardManager::isTextInput(const QWidget *widget)
{
    if (!widget)
        return false;
    // A combo box counts as a text input only when it is editable.
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

namespace {
// The text editor a focus widget belongs to (a text edit focuses its viewport's parent).
QWidget *editorOf(QWidget *focus)
{
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (KeyboardManager::isTextInput(w))
            return w;
        // The search stops at the window boundary, so a focus widget is never matched to an editor
        // in a parent window.
        if (w->isWindow())
            break;
    }
    return nullptr;
}
}

void KeyboardManager::endEditing(QWidget *view)
{
    QWidget *focus = QApplication::focusWidget();
    QWidget *editor = editorOf(focus);
    if (editor && view && (view == editor || view->isAncestorOf(editor)))
        focus->clearFocus();
}

bool KeyboardManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *target = static_cast<QWidget *>(watched);
        QWidget *focus = QApplication::focusWidget();
        QWidget *editor = editorOf(focus);
        // Presses in another window (a completer or a picker popup) belong to the editing.
        if (editor && target != editor && !editor->isAncestorOf(target) && target->window() == editor->window())
            focus->clearFocus();
    }
    // The event is always passed on, so the press still reaches its target.
    return QObject::eventFilter(watched, event);
}
