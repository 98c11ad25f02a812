/*
 * Tests three choice widgets: TagView, TopButtonsView and PopOverViewController. TagView is
 * checked for laying out tags three to a line on a 320-wide window and for leaving exactly the
 * tapped item chosen. TopButtonsView toggles its buttons' selection, reports every tap to its
 * delegate, renames buttons by title and turns its first button off according to a stored flag.
 * PopOverViewController puts a title button in the navigation bar that drops a list below it,
 * colours and reports the chosen row, closes on a touch outside, and takes its widgets away when
 * its screen is popped. Small helpers build items, read the flags and selections back, and record
 * delegate calls.
 */
#include "common/PopOverContentViewController.h"
#include "common/PopoverController.h"
#include "common/PopOverDelegate.h"
#include "common/PopOverViewController.h"
#include "common/SelectableButton.h"
#include "common/TagView.h"
#include "common/TopButtonsView.h"
#include "common/TopButtonsViewClickDelegate.h"
#include "core/UserDefaultsUtils.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "support/GTestQt.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void flushDeletes()
{
    // Runs pending deleteLater deletions now, so QPointers and parents can be checked straight
    // after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<TagView::Item> items(const QStringList &flags)
{
    // Item i gets the text 项i and the flag at index i, so the label text names the chosen index.
    QList<TagView::Item> list;
    for (int i = 0; i < flags.size(); ++i)
        list.append({QStringLiteral("项%1").arg(i), flags.at(i)});
    return list;
}

QStringList flagsOf(const TagView &view)
{
    QStringList flags;
    // Flags in item order; after a tap the chosen item's flag is "0" and every other flag is "1".
    for (const TagView::Item &item : view.attributes())
        flags.append(item.flag);
    return flags;
}

TEST(TagView, ThreeTagsALineOnANarrowScreenAndTheLineUnderTheLast)
{
    AppWindow window;
    window.setFixedSize(320, 568);
    window.makeKeyAndVisible();
    struct Case
    {
        int count;
        // Lines start at y 30 and are 35 apart, so three tags share a line and the fourth wraps to
        // 65.
        QList<int> rows; // y of each tag
        int lineY;
    };
    const Case cases[] = {
        {0, {}, 65},
        {2, {30, 30}, 65},
        // The third tag of a line ends at 10 + 3 x 73.33 + 2 x 20 = 270; a fourth would pass 310.
        {4, {30, 30, 30, 65}, 100},
        {7, {30, 30, 30, 65, 65, 65, 100}, 135},
    };
    for (const Case &c : cases) {
        TagView view;
        view.configWithTitle(QStringLiteral("性别"), items(QStringList(c.count, QStringLiteral("1"))));
        const QList<SelectableButton *> buttons = view.btns();
        ASSERT_EQ(buttons.size(), c.count);
        QList<int> rows;
        for (int i = 0; i < buttons.size(); ++i) {
            rows.append(buttons[i]->y());
            // Button tags count from 1000 in order.
            EXPECT_EQ(buttons[i]->tag(), 1000 + i);
            EXPECT_NEAR(buttons[i]->width(), 73.33, 1); // edges snap to whole pixels
            EXPECT_EQ(buttons[i]->height(), 25);
        }
        EXPECT_EQ(rows, c.rows) << c.count << " tags";
        if (c.count >= 3) {
            EXPECT_NEAR(buttons[2]->geometry().x() + buttons[2]->width(), 270, 1);
        }
        auto *line = view.findChild<QWidget *>(QStringLiteral("line"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->y(), c.lineY) << c.count << " tags";
        EXPECT_EQ(line->width(), 320);
        // y + 0.5 points, in whole pixels.
        EXPECT_EQ(view.geometry(), QRect(0, 0, 320, c.lineY + 1)) << c.count << " tags";
    }
}

TEST(TagView, ATapLeavesExactlyTheTappedItemChosen)
{
    TagView view;
    // Given with two chosen items: the label shows the later one.
    view.configWithTitle(QStringLiteral("婚否"),
                         items({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
    // Flags 0, 1, 0 mark items 0 and 2 as chosen, and the label shows 项2.
    EXPECT_EQ(view.tagLabel()->text(), QStringLiteral("项2"));
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("婚否"));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // Tapping 1 twice shows that a second tap on the chosen item keeps it chosen.
    for (int tap : {1, 1, 0}) {
        QTest::mouseClick(view.btns().at(tap), Qt::LeftButton);
        QStringList expectedFlags(3, QStringLiteral("1"));
        expectedFlags[tap] = QStringLiteral("0");
        EXPECT_EQ(flagsOf(view), expectedFlags) << "tap " << tap;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(view.btns().at(i)->isSelected(), i == tap) << "tap " << tap << " button " << i;
        EXPECT_EQ(view.tagLabel()->text(), QStringLiteral("项%1").arg(tap));
    }
}

struct TabRecorder : QObject, TopButtonsViewClickDelegate
{
    // Records the tag of each button the view reports.
    void buttonsClick(SelectableButton *button) override { tapped.append(button->tag()); }
    QList<int> tapped;
};

QList<bool> selection(const TopButtonsView &view)
{
    QList<bool> states;
    for (SelectableButton *button : view.buttons())
        states.append(button->isSelected());
    return states;
}

TEST(TopButtonsView, ATapClearsAnySelectionOrSelectsAndIsAlwaysReported)
{
    TestEnvironment environment;
    TopButtonsView view(QRect(0, 0, 320, 40));
    view.configWithItemTitles(
        {QStringLiteral("区域"), QStringLiteral("科室"), QStringLiteral("职称"), QStringLiteral("排序")}, 80);
    TabRecorder recorder;
    view.setDelegate(&recorder);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.buttons().size(), 4);
    // Button tags count from 10, so the four buttons are 10 to 13, and taps on buttons 1 and 2
    // report 11 and 12.
    EXPECT_EQ(view.buttons().at(3)->tag(), 13);
    EXPECT_EQ(view.buttons().at(0)->text(), QStringLiteral("区域"));

    struct Step
    {
        int tap;
        QList<bool> selected;
    };
    // Trace: tap 1 selects it; tap 2 while 1 is selected clears every button; tap 2 again selects
    // it; a further tap 2 clears it. Every tap is reported, giving 11, 12, 12, 12.
    const Step steps[] = {
        {1, {false, true, false, false}},
        {2, {false, false, false, false}},
        {2, {false, false, true, false}},
        {2, {false, false, false, false}},
    };
    for (const Step &step : steps) {
        QTest::mouseClick(view.buttons().at(step.tap), Qt::LeftButton);
        EXPECT_EQ(selection(view), step.selected) << "tap " << step.tap;
    }
    EXPECT_EQ(recorder.tapped, QList<int>({11, 12, 12, 12}));

    view.click(view.buttons().at(0));
    // Whatever click left selected, clearAllButtonsSelectedState leaves all four buttons
    // unselected.
    view.clearAllButtonsSelectedState();
    EXPECT_EQ(selection(view), QList<bool>(4, false));
}

TEST(TopButtonsView, RenamesEveryButtonWithTheOldTitle)
{
    TestEnvironment environment;
    TopButtonsView view(QRect(0, 0, 320, 40));
    view.configWithItemTitles({QStringLiteral("全部"), QStringLiteral("科室"), QStringLiteral("全部")}, 100);
    // Every button whose title matches the old one is renamed: here the first and the third.
    view.changeWithNewTitle(QStringLiteral("内科"), QStringLiteral("全部"));
    QStringList titles;
    for (SelectableButton *button : view.buttons())
        titles.append(button->text());
    EXPECT_EQ(titles, QStringList({QStringLiteral("内科"), QStringLiteral("科室"), QStringLiteral("内科")}));
}

TEST(TopButtonsView, TheStoredAreaFlagTurnsTheFirstButtonOff)
{
    struct Case
    {
        QJsonValue flag;
        bool firstEnabled;
    };
    // Both the number and the string 1 turn the first button off; undefined, 0 and "0" leave it
    // on.
    const Case cases[] = {
        {QJsonValue(QJsonValue::Undefined), true}, {QJsonValue(0), true},
        {QJsonValue(QStringLiteral("0")), true},   {QJsonValue(1), false},
        {QJsonValue(QStringLiteral("1")), false},
    };
    for (const Case &c : cases) {
        TestEnvironment environment;
        // Saved before the view is built, so configWithItemTitles reads this case's flag.
        UserDefaultsUtils::saveValue(c.flag, QStringLiteral("showAreaFlag"));
        TopButtonsView view(QRect(0, 0, 320, 40));
        view.configWithItemTitles({QStringLiteral("区域"), QStringLiteral("科室")}, 160);
        EXPECT_EQ(view.buttons().at(0)->isEnabled(), c.firstEnabled) << c.flag.toVariant().toString().toStdString();
        EXPECT_TRUE(view.buttons().at(1)->isEnabled());
    }
}

struct Chooser : QObject, PopOverDelegate
{
    void OnSelectedItemChanged(int row) override { rows.append(row); }
    QList<int> rows;
};

QColor rowColor(PopOverContentViewController *content, int row)
{
    // A row's text colour, which marks the chosen row.
    return content->tableView()->item(row)->foreground().color();
}

void clickRow(PopOverContentViewController *content, int row)
{
    QListWidget *table = content->tableView();
    // Clicks the centre of the row's visual rectangle inside the list viewport.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row)).center());
}

struct PopOverScreen
{
    PopOverScreen()
    {
        screen = new PopOverViewController;
        window.setRootViewController(new NavigationController(screen));
        window.makeKeyAndVisible();
        // Waits until the window is exposed, so clicks and geometry are real.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    AppWindow window;
    PopOverViewController *screen;
};

TEST(PopOverViewController, TitleButtonInTheBarDropsTheListDownAndTheChoiceIsReported)
{
    PopOverScreen app;
    PopOverViewController *screen = app.screen;
    ASSERT_TRUE(screen->isViewLoaded());
    EXPECT_TRUE(screen->CanPressTitle());
    QPushButton *title = screen->TitleButton();
    ASSERT_NE(title, nullptr);
    // The title button lives in the navigation bar, not in the screen's own view.
    EXPECT_EQ(title->parentWidget(), screen->navigationController()->navigationBar());
    EXPECT_EQ(title->objectName(), QStringLiteral("TitleButton"));

    // An empty title disables the button and removes its icon; any other title enables it with an
    // icon.
    screen->setTitleName(QString());
    EXPECT_FALSE(title->isEnabled());
    EXPECT_TRUE(title->icon().isNull());
    screen->setTitleName(QStringLiteral("全部"));
    EXPECT_TRUE(title->isEnabled());
    EXPECT_FALSE(title->icon().isNull());
    EXPECT_EQ(title->text(), QStringLiteral("全部"));
    EXPECT_EQ(screen->myTitle(), QStringLiteral("全部"));

    screen->setTypeList({QStringLiteral("全部"), QStringLiteral("男"), QStringLiteral("女")});
    Chooser chooser;
    PopOverContentViewController *content = screen->contentViewController();
    content->setDelegate(&chooser);

    QTest::mouseClick(title, Qt::LeftButton);
    PopoverController *popover = screen->popoverController();
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->isPopoverVisible());
    // While the list is open, the title's arrow is flipped vertically.
    EXPECT_EQ(screen->titleImageTransform(), QTransform().scale(1, -1));
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(content->size(), QSize(132, 150));
    const QRect titleInWindow(title->mapTo(&app.window, QPoint(0, 0)), title->size());
    // Compared in window coordinates, the list panel starts at or below the title's bottom edge.
    EXPECT_GE(popover->panelGeometry().top(), titleInWindow.bottom()) << "the list opens below the title";
    EXPECT_EQ(content->tableView()->count(), 3);
    EXPECT_EQ(content->tableView()->sizeHintForRow(0), 34);

    clickRow(content, 1);
    // The chosen row turns to (33, 194, 167), and the previously chosen row turns back to black.
    EXPECT_EQ(rowColor(content, 1), QColor(33, 194, 167));
    clickRow(content, 2);
    EXPECT_EQ(rowColor(content, 1), QColor(Qt::black));
    EXPECT_EQ(rowColor(content, 2), QColor(33, 194, 167));
    EXPECT_EQ(chooser.rows, QList<int>({1, 2}));

    // A touch outside the list closes it and turns the arrow back.
    QTest::mouseClick(popover, Qt::LeftButton, {}, QPoint(5, app.window.height() - 5));
    EXPECT_EQ(screen->popoverController(), nullptr);
    EXPECT_TRUE(screen->titleImageTransform().isIdentity());
    flushDeletes();
    // After the pop-over is deleted, the list is handed back to the screen and hidden, so it can
    // be shown again.
    EXPECT_EQ(content->parentWidget(), screen) << "the list outlives the pop-over";
    EXPECT_FALSE(content->isVisible());

    QTest::mouseClick(title, Qt::LeftButton);
    ASSERT_NE(screen->popoverController(), nullptr);
    // Even when animated, dismissing clears the pop-over controller and resets the arrow at once.
    screen->dismissPopoverAnimated(true);
    EXPECT_EQ(screen->popoverController(), nullptr);
    EXPECT_TRUE(screen->titleImageTransform().isIdentity());
    flushDeletes();
    EXPECT_EQ(content->parentWidget(), screen);
}

TEST(PopOverViewController, WithPressingOffTheTitleOnlyFlipsTheArrow)
{
    PopOverScreen app;
    app.screen->setTitleName(QStringLiteral("全部"));
    app.screen->setCanPressTitle(false);
    // With pressing turned off, the tap flips the arrow but opens no list.
    QTest::mouseClick(app.screen->TitleButton(), Qt::LeftButton);
    EXPECT_EQ(app.screen->popoverController(), nullptr);
    EXPECT_EQ(app.screen->titleImageTransform(), QTransform().scale(1, -1));
    EXPECT_FALSE(app.screen->contentViewController()->isVisible());
}

TEST(PopOverViewController, APoppedScreenTakesItsTitleOffTheBarAndClosesTheList)
{
    AppWindow window;
    auto *nav = new NavigationController(new ViewController);
    window.setRootViewController(nav);
    window.makeKeyAndVisible();
    auto *screen = new PopOverViewController;
    nav->pushViewController(screen, false);
    screen->setTitleName(QStringLiteral("全部"));
    screen->setTypeList({QStringLiteral("全部")});
    QTest::mouseClick(screen->TitleButton(), Qt::LeftButton);
    // QPointers show which objects are deleted along with the popped screen.
    QPointer<PopOverViewController> screenGuard = screen;
    QPointer<QPushButton> title = screen->TitleButton();
    QPointer<PopoverController> popover = screen->popoverController();
    QPointer<PopOverContentViewController> content = screen->contentViewController();
    ASSERT_TRUE(popover);
    ASSERT_EQ(title->parentWidget(), nav->navigationBar());

    nav->popViewControllerAnimated(false);
    flushDeletes();
    ASSERT_TRUE(screenGuard.isNull());
    EXPECT_TRUE(title.isNull());
    EXPECT_TRUE(popover.isNull());
    // Popping the screen removes its title button from the bar, closes the pop-over and deletes
    // the list.
    EXPECT_TRUE(content.isNull());
}

} // namespace
