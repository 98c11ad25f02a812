#pragma once

#include <QList>

class QAbstractButton;

// A button pressed as a person presses it, through the window: by a tap, or
// by Space or Return where it takes the focus. The every-screen suites press
// by keys before and after a tap, and require it does what one tap does.
class ButtonPress
{
public:
    enum class Way { Tap, Space, Return };

    static const char *name(Way way);
    // Keys first (Space, a tap, Return) or a tap first (a tap, Space, Return).
    static QList<Way> ways(bool keysFirst);
    // Whether the button takes a key: one that takes no focus is pressed by
    // a tap only, as a person can.
    static bool takesKeys(const QAbstractButton *button);
    // Presses the button while it is in sight; false where it is not, or the
    // way is a key it takes none of.
    static bool press(QAbstractButton *button, Way way);
};
