/*
 * Tests the shared filter panel, the payment countdown label and the segmented control through
 * their public accessors and real mouse clicks. FilterPanel is checked for single choice per
 * section, for replacing its grid when new sections are set, and for its buttons and height.
 * PaymentWindowLabel is checked for the rich text it builds from a tick: a red leading part, then
 * the rest in the text colour. SegmentedControl is checked for its size, its exclusive choice, and
 * a signal that fires on taps but not on choices made in code.
 */
#include "common/ChooseDocTitleOrHosLevelCollectionViewCell.h"
#include "common/ChooseDocTitleOrHosLevelHeaderView.h"
#include "common/FilterPanel.h"
#include "common/PaymentWindowLabel.h"
#include "common/SegmentedControl.h"
#include "platform/ui/Theme.h"
#include "support/GTestQt.h"
#include "support/TestEnvironment.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gathers the chosen index of every section, so one comparison covers all sections at once.
QList<int> choices(const FilterPanel &panel)
{
    QList<int> out;
    for (int s = 0; s < panel.sectionCount(); ++s)
        out.append(panel.selected(s));
    return out;
}

QList<FilterPanel::Section> twoSections()
{
    // The third field is true only for the first section, whose header is expected to show the
    // chosen option beside its title; the second header hides it.
    return {{QStringLiteral("性别"), {QStringLiteral("不限"), QStringLiteral("男"), QStringLiteral("女")}, true},
            {QStringLiteral("医院等级"), {QStringLiteral("不限"), QStringLiteral("三级甲等")}, false}};
}

TEST(FilterPanel, ATapMovesOnlyItsSectionsChoiceAndTheTitleShowsIt)
{
    TestEnvironment environment;
    FilterPanel panel(FilterPanel::Buttons::CancelAndConfirm);
    panel.setSections(twoSections());
    panel.resize(320, panel.preferredHeight(320));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(choices(panel), QList<int>({0, 0}));
    ASSERT_EQ(panel.items(0).size(), 3);
    ASSERT_EQ(panel.items(1).size(), 2);

    struct Step
    {
        int section;
        int item;
        QList<int> chosen;
        QString shownChoice; // beside the first section's title
    };
    const Step steps[] = {
        {0, 2, {2, 0}, QStringLiteral("女")},
        {1, 1, {2, 1}, QStringLiteral("女")},
        {0, 2, {2, 1}, QStringLiteral("女")}, // a chosen option stays chosen
        {0, 1, {1, 1}, QStringLiteral("男")},
    };
    for (const Step &step : steps) {
        QTest::mouseClick(panel.items(step.section).at(step.item), Qt::LeftButton);
        EXPECT_EQ(choices(panel), step.chosen) << step.section << "/" << step.item;
        EXPECT_EQ(panel.header(0)->lblSelectTitle()->text(), step.shownChoice);
        int checked = 0;
        for (auto *item : panel.items(step.section))
            checked += item->isSelected() ? 1 : 0;
        // Exactly one item of the tapped section stays selected after every step.
        EXPECT_EQ(checked, 1);
    }
    EXPECT_TRUE(panel.header(0)->lblSelectTitle()->isVisible());
    EXPECT_FALSE(panel.header(1)->lblSelectTitle()->isVisible());
    EXPECT_EQ(panel.header(1)->lblTitle()->text(), QStringLiteral("医院等级"));

    // Out of range changes nothing.
    panel.select(0, 3);
    // Section 2 does not exist with two sections, and selected() reports -1 for it.
    panel.select(2, 0);
    panel.select(-1, 0);
    EXPECT_EQ(choices(panel), QList<int>({1, 1}));
    EXPECT_EQ(panel.selected(2), -1);
}

TEST(FilterPanel, NewSectionsReplaceTheGridAndChooseTheirFirstOptions)
{
    TestEnvironment environment;
    FilterPanel panel(FilterPanel::Buttons::ConfirmOnly);
    panel.setSections(twoSections());
    panel.select(0, 2);
    QPointer<ChooseDocTitleOrHosLevelCollectionViewCell> old = panel.items(0).at(2);
    QPointer<ChooseDocTitleOrHosLevelHeaderView> oldHeader = panel.header(0);

    panel.setSections({{QStringLiteral("医生职称"), {QStringLiteral("不限"), QStringLiteral("主任医师")}, false}});
    // The QPointers become null, so setSections deletes the old cells and headers rather than
    // hiding them.
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(oldHeader.isNull());
    EXPECT_EQ(panel.sectionCount(), 1);
    EXPECT_EQ(choices(panel), QList<int>({0}));
    EXPECT_EQ(panel.items(0).at(1)->text(), QStringLiteral("主任医师"));
    EXPECT_TRUE(panel.items(1).isEmpty());
    EXPECT_EQ(panel.header(1), nullptr);

    // A section without options has nothing chosen.
    panel.setSections({{QStringLiteral("医院等级"), {}, false}});
    EXPECT_EQ(choices(panel), QList<int>({-1}));
}

TEST(FilterPanel, ItsButtonsAreToldAndTheHeightHoldsEveryLine)
{
    TestEnvironment environment;
    FilterPanel both(FilterPanel::Buttons::CancelAndConfirm);
    FilterPanel confirmOnly(FilterPanel::Buttons::ConfirmOnly);
    EXPECT_EQ(confirmOnly.cancelButton(), nullptr);
    ASSERT_NE(both.cancelButton(), nullptr);
    EXPECT_EQ(both.confirmButton()->text(), QStringLiteral("确定"));
    EXPECT_EQ(both.cancelButton()->text(), QStringLiteral("取消"));

    QSignalSpy confirmed(&both, &FilterPanel::confirmed);
    QSignalSpy cancelled(&both, &FilterPanel::cancelled);
    both.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&both));
    QTest::mouseClick(both.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(confirmed.count(), 0);
    QTest::mouseClick(both.confirmButton(), Qt::LeftButton);
    EXPECT_EQ(confirmed.count(), 1);

    // More options than one line holds make the panel taller, at a narrow width more so.
    const int empty = both.preferredHeight(320);
    // Even with no sections the height holds the button area.
    EXPECT_GE(empty, FilterPanel::kButtonAreaHeight);
    both.setSections(twoSections());
    // Items added to a shown panel show from the event loop, as in a screen.
    QCoreApplication::processEvents();
    const int two = both.preferredHeight(320);
    EXPECT_GT(two, empty);
    QStringList many;
    for (int i = 0; i < 12; ++i)
        many.append(QStringLiteral("选项%1").arg(i));
    both.setSections({{QStringLiteral("价格区间"), many, true}});
    QCoreApplication::processEvents();
    // Twelve options wrap onto more lines at 200 wide than at 600, so the narrow panel is taller.
    EXPECT_GT(both.preferredHeight(200), both.preferredHeight(600));
}

TEST(PaymentWindowLabel, TheRemainingTimeInRedThenTheRestAndTheEndAllInRed)
{
    TestEnvironment environment;
    struct Case
    {
        PaymentWindowRule::Tick tick;
        QString red;
        QString rest;
        int pixels;
    };
    // The number after each tick's text counts the leading characters drawn in red: 6 covers
    // "29分59秒". The expired tick is all red at 12 px. In the last case the text is HTML-escaped,
    // so "<" becomes "&lt;".
    const Case cases[] = {
        {{QStringLiteral("29分59秒后订单将自动取消"), 6, false},
         QStringLiteral("29分59秒"),
         QStringLiteral("后订单将自动取消"),
         14},
        {{QStringLiteral("订单支付超时，请重新下单"), 0, true},
         QStringLiteral("订单支付超时，请重新下单"),
         QString(),
         12},
        {{QStringLiteral("<b>&"), 1, false}, QStringLiteral("&lt;"), QStringLiteral("b&gt;&amp;"), 14},
    };
    for (const Case &c : cases) {
        PaymentWindowLabel label;
        label.showTick(c.tick);
        // The plain text is kept apart from the rich text and is also readable as the "plainText"
        // property.
        EXPECT_EQ(label.plainText(), c.tick.text);
        EXPECT_EQ(label.property("plainText").toString(), c.tick.text);
        EXPECT_EQ(label.font().pixelSize(), c.pixels);
        const QString red =
            QStringLiteral("<span style=\"color:%1\">%2</span>").arg(Theme::systemRedColor().name(), c.red);
        EXPECT_TRUE(label.text().startsWith(red)) << label.text().toStdString();
        if (!c.rest.isEmpty())
            EXPECT_TRUE(label.text().endsWith(
                QStringLiteral("<span style=\"color:%1\">%2</span>").arg(Theme::textColor().name(), c.rest)))
                << label.text().toStdString();
        else
            EXPECT_EQ(label.text(), red);
    }
}

TEST(SegmentedControl, ATapChoosesAndIsToldAChoiceInCodeIsNot)
{
    TestEnvironment environment;
    SegmentedControl control({QStringLiteral("科室叫号"), QStringLiteral("我的叫号"), QStringLiteral("其他")});
    control.setMetrics(30, QMargins(15, 8, 15, 8));
    // The control's height is the button height plus the top and bottom margins: 30 + 8 + 8 = 46.
    EXPECT_EQ(control.height(), 46);
    EXPECT_EQ(control.button(1)->height(), 30);
    control.resize(320, control.height());
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    EXPECT_EQ(control.count(), 3);
    EXPECT_EQ(control.selectedIndex(), 0);
    EXPECT_EQ(control.button(2)->objectName(), QStringLiteral("segment2"));
    EXPECT_EQ(control.button(3), nullptr);

    QSignalSpy tapped(&control, &SegmentedControl::segmentTapped);
    QTest::mouseClick(control.button(2), Qt::LeftButton);
    EXPECT_EQ(control.selectedIndex(), 2);
    QTest::mouseClick(control.button(2), Qt::LeftButton);
    // Tapping the chosen segment again still emits segmentTapped, which is why two taps are
    // counted below.
    EXPECT_EQ(control.selectedIndex(), 2); // exclusive: a second tap keeps it
    control.setSelectedIndex(1);
    // Index 7 is out of range and is ignored, and neither setSelectedIndex call emits
    // segmentTapped.
    control.setSelectedIndex(7);
    EXPECT_EQ(control.selectedIndex(), 1);
    ASSERT_EQ(tapped.count(), 2);
    EXPECT_EQ(tapped.at(0).at(0).toInt(), 2);
    EXPECT_EQ(control.buttonGroup()->checkedId(), 1);
}

} // namespace
