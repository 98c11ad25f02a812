#include "hospitals/WebBackKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void WebBackKeys::install(QWidget *screen, std::function<void()> back)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto *shortcut = new QShortcut(keys, screen);
        // Whatever has the focus: the page may have taken it, or nothing has.
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, screen, back);
    }
}
