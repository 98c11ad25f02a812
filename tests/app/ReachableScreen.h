#pragma once

#include <QString>
#include <functional>
#include <ostream>
#include <vector>

class ViewController;

// A screen a person can reach: every screen opened by name, and those their
// own subsystem pushes. The tests that go through every screen take them here.
struct ReachableScreen
{
    QString name;
    std::function<ViewController *()> make;

    static std::vector<ReachableScreen> all();
};

// Its name in a failed case's parameters.
inline void PrintTo(const ReachableScreen &screen, std::ostream *out)
{
    *out << screen.name.toStdString();
}
