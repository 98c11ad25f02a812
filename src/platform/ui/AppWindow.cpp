/*
 * Hosts a single root ViewController in a white, fixed, phone-sized window. The screen shown
 * inside the root is told when it appears or disappears: when the window is shown or hidden, and
 * when the root is swapped while the window is shown. makeKeyAndVisible() records the window in a
 * file-static QPointer, which keyWindow() reads. That pointer clears itself when the window is
 * deleted.
 */
#include "platform/ui/AppWindow.h"

#include "platform/ui/ViewController.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace {
QPointer<AppWindow> &key()
{
    static QPointer<AppWindow> window;
    return window;
}
}

AppWindow::AppWindow(QWidget *parent) : QWidget(parent)
{
    setFixedSize(phoneSize());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

AppWindow::~AppWindow()
{
    if (key() == this)
        key() = nullptr;
}

ViewController *AppWindow::rootViewController() const
{
    return m_root;
}

AppWindow *AppWindow::keyWindow()
{
    return key();
}

void AppWindow::setRootViewController(ViewController *root)
{
    // Setting the same root again must do nothing, or the code below would delete the root it
    // keeps.
    if (root == m_root)
        return;
    ViewController *old = m_root;
    // The old screen disappears before the new one appears. This only happens while the window is
    // shown, because showEvent and hideEvent cover the window's own changes.
    if (old && m_shown) {
        ViewController *shown = ViewController::shownScreen(old);
        shown->beginAppearanceTransition(false, false);
        shown->endAppearanceTransition();
    }
    m_root = root;
    if (root) {
        layout()->addWidget(root);
        root->show();
        if (m_shown) {
            ViewController *shown = ViewController::shownScreen(root);
            shown->beginAppearanceTransition(true, false);
            shown->endAppearanceTransition();
        }
    }
    // The old root is removed only after the new one is in the layout. It is deleted later, so it
    // outlives the current event.
    if (old) {
        layout()->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
}

void AppWindow::makeKeyAndVisible()
{
    key() = this;
    show();
    raise();
    activateWindow();
}

void AppWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events from the window system are ignored. m_shown stops a second appear call for a
    // window already shown.
    if (event->spontaneous() || m_shown)
        return;
    m_shown = true;
    if (m_root) {
        ViewController *shown = ViewController::shownScreen(m_root);
        shown->beginAppearanceTransition(true, false);
        shown->endAppearanceTransition();
    }
}

void AppWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // This mirrors showEvent: only one disappear call per shown period.
    if (event->spontaneous() || !m_shown)
        return;
    m_shown = false;
    if (m_root) {
        ViewController *shown = ViewController::shownScreen(m_root);
        shown->beginAppearanceTransition(false, false);
        shown->endAppearanceTransition();
    }
}
