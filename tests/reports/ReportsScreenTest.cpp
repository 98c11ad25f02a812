/*
 * Puts a report screen on top of a plain home screen in the harness's navigation stack, so the
 * screen under test has a screen beneath it, and returns that stack.
 */
#include "ReportsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QListView>
#include <QTest>

namespace ReportsTest {

NavigationController *openOverHome(ScreenHarness &h, ViewController *screen)
{
    auto *home = new ViewController;
    home->setObjectName(QStringLiteral("home"));
    NavigationController *stack = h.showInStack(home);
    // Pushed without animation, so the screen is in place at once.
    stack->pushViewController(screen, false);
    return stack;
}

} // namespace ReportsTest
