#pragma once

#include <QString>
#include <functional>
#include <ostream>
#include <vector>

class ViewController;

// A screen a person can reach: every screen opened by name, and those their
// own subsystem pushes, each as its openers open it: a screen an opener gives
// what to show (an order, a doctor, an address) is on the list once per way
// it is opened, as "Class_How", and bare only where an opener gives it
// nothing. The tests that go through every screen take them here.
struct ReachableScreen
{
    QString name;
    std::function<ViewController *()> make;

    // The screen's class: the name without the way it is opened.
    QString className() const { return name.section(u'_', 0, 0); }

    static std::vector<ReachableScreen> all();
};

// Its name in a failed case's parameters.
inline void PrintTo(const ReachableScreen &screen, std::ostream *out)
{
    *out << screen.name.toStdString();
}
