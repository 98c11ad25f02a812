#pragma once

#include <QHash>
#include <QString>

// The screens that ask the service nothing until the person taps something
// there, each with what it shows meanwhile: the tests of every screen that
// need a load as the screen opens pass these by. A screen that asks nothing
// and is not here fails them: it was opened without what its opener gives
// it, or its load was lost.
class QuietScreens
{
public:
    // By ReachableScreen name.
    static const QHash<QString, QString> &untilTapped();
};
