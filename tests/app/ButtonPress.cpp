/*
 * Presses a button through the window, either by a tap or, after giving it Tab focus, by Space or
 * Return. It refuses when the button cannot be reached, or when a key is asked of a button that
 * takes no keyboard focus.
 */
#include "app/ButtonPress.h"

#include "app/RenderedParts.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>

const char *ButtonPress::name(Way way)
{
    switch (way) {
    case Way::Tap:
        return "a tap";
    case Way::Space:
        return "Space";
    case Way::Return:
        return "Return";
    }
    return "";
}

QList<ButtonPress::Way> ButtonPress::ways(bool keysFirst)
{
    return keysFirst ? QList<Way>{Way::Space, Way::Tap, Way::Return} : QList<Way>{Way::Tap, Way::Space, Way::Return};
}

bool ButtonPress::takesKeys(const QAbstractButton *button)
{
    // Only policies that include the Tab bit (TabFocus, StrongFocus, WheelFocus) count; ClickFocus
    // and NoFocus do not.
    return button->focusPolicy() & Qt::TabFocus;
}

bool ButtonPress::press(QAbstractButton *button, Way way)
{
    if (!RenderedParts::reached(button))
        return false;
    if (way == Way::Tap) {
        ScreenHarness::tapInWindow(button);
        return true;
    }
    if (!takesKeys(button))
        return false;
    // The focus is set first so that the key goes to this button once it is routed through the
    // window.
    button->setFocus(Qt::TabFocusReason);
    ScreenHarness::pressKeyThroughWindow(button, way == Way::Space ? Qt::Key_Space : Qt::Key_Return);
    return true;
}
