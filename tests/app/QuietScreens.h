#pragma once

#include <QHash>
#include <QString>

// Screens that ask the service nothing until the person taps something
// there, by their entry in ReachableScreen, each with what it shows
// meanwhile. A test of every screen fails a screen that asks nothing and is
// not here (it was opened without what its opener gives it, or its load was
// lost), and one here that asks something as it opens.
class QuietScreens
{
public:
    static const QHash<QString, QString> &untilTapped();
};
