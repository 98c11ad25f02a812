/*
 * Tests the two slot screens, the number grid and the time list, for one schedule. openSlots
 * chooses the hospital, sets the fee label text through REGISTER_AMOUNT_DISP_CONTENT, and hands
 * the schedule and registration type over before showing the screen. The tests cover the 100708
 * arguments and the grid's numeric order against the list's answer order. They also cover the
 * header texts, the fee formatting for every amount in MoneyAmounts, and what a tapped slot passes
 * to InfoViewController. Finally they check that numbers sent as JSON numbers keep every digit.
 */
#include "RegistrationScreenTest.h"

#include "platform/foundation/DeviceIdentifier.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/ChooseNumberCollectionViewCell.h"
#include "registration/ChooseRegistrationNumViewController.h"
#include "registration/ChooseRegistrationTimeViewController.h"
#include "registration/InfoViewController.h"
#include "registration/RegistrationTimeTableViewCell.h"
#include "support/MoneyAmounts.h"

#include <QLabel>
#include <QListView>
#include <QTest>

using namespace RegistrationTest;

namespace {

SingleSch slotSchedule()
{
    // A booking schedule for 2016-05-12 with ampm "2", which the headers show as 下午.
    return bookingSchedule(QStringLiteral("20160512"), QStringLiteral("2"));
}

QJsonObject slotEntry(const char *numId, QJsonObject extra)
{
    // Sets numId on the given entry, replacing any numId it already holds.
    extra.insert(QStringLiteral("numId"), QString::fromUtf8(numId));
    return extra;
}

// Three slots in answer order 10, 2, 1. Slot "2" has timeDesc in place of endTime. Slot "1"
// carries an extra field, so the tap test can check that the whole object is passed on.
QJsonArray slotsAnswer()
{
    return QJsonArray{
        slotEntry("10", {{"startTime", "09:30"}, {"endTime", "09:45"}, {"disNo", "1"}, {"timePoint", "T10"}}),
        slotEntry("2", {{"startTime", "08:15"}, {"timeDesc", "08:15左右"}, {"disNo", "2"}}),
        slotEntry("1", {{"startTime", "08:00"}, {"endTime", "08:15"}, {"disNo", "3"}, {"extra", "kept"}})};
}

template <typename Screen>
Screen *openSlots(ScreenHarness &h, const SingleSch &sch, int ghRegType = 1)
{
    ScreenHarness::chooseHospital();
    ScreenHarness::setHospitalParameters({{"REGISTER_AMOUNT_DISP_CONTENT", "挂号费用"}});
    auto *screen = new Screen;
    screen->setSch(sch);
    screen->setGhRegType(ghRegType);
    openOverHome(h, screen);
    return screen;
}

QStringList gridItems(ChooseRegistrationNumViewController *grid)
{
    QStringList out;
    const QAbstractItemModel *model = grid->collectionView()->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->index(i, 0).data().toString() + QLatin1Char('|')
                   + model->index(i, 0).data(ChooseNumberCollectionViewCell::TimeRole).toString();
    return out;
}

} // namespace

TEST(ChooseRegistrationSlotsTest, BothScreensAskForTheSlotsOfTheSchedule)
{
    // The same checks run for the grid and for the list.
    for (bool grid : {true, false}) {
        ScreenHarness h;
        h.http.answerData(QStringLiteral("100708"), QJsonObject{{"dataList", slotsAnswer()}});
        // The cast gives both branches of the conditional the common base type.
        BaseViewController *screen =
            grid ? static_cast<BaseViewController *>(openSlots<ChooseRegistrationNumViewController>(h, slotSchedule()))
                 : openSlots<ChooseRegistrationTimeViewController>(h, slotSchedule());
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100708")));
        EXPECT_TRUE(ScreenHarness::busy(screen));
        h.flush();
        EXPECT_FALSE(ScreenHarness::busy(screen));
        EXPECT_EQ(screen->title(), QStringLiteral("选择就诊时段"));
        // No title in the schedule: sent as empty text.
        EXPECT_EQ(h.http.last(QStringLiteral("100708")).args(),
                  (QJsonObject{{"sysCode", "5830264"},
                               {"hosId", "1001"},
                               {"docId", "D1"},
                               {"deptId", "10011"},
                               {"schId", "P1"},
                               {"schDate", "20160512"},
                               {"ampm", "2"},
                               {"docTitle", ""},
                               {"categor", "2"},
                               {"appImei", DeviceIdentifier::withoutHyphens()}}));
        // Coming back from the confirm screen asks nothing again.
        auto *over = new ViewController;
        h.stack()->pushViewController(over, false);
        h.stack()->popViewControllerAnimated(false);
        h.flush();
        EXPECT_EQ(h.http.count(QStringLiteral("100708")), 1);
    }
}

TEST(ChooseRegistrationSlotsTest, TheGridShowsNumbersSmallestFirstWithTheirTimes)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100708"), QJsonObject{{"dataList", slotsAnswer()}});
    auto *grid = openSlots<ChooseRegistrationNumViewController>(h, slotSchedule());
    h.flush();
    // The grid sorts by numeric value, so 10 comes after 2. A slot without endTime shows its
    // timeDesc, "08:15左右".
    EXPECT_EQ(gridItems(grid), (QStringList{"1|08:00~08:15", "2|08:15左右", "10|09:30~09:45"}));
    EXPECT_EQ(shownText(grid->labelHosName()), QStringLiteral("心血管内科 - 王建国"));
    EXPECT_EQ(grid->labelDate()->text(), QStringLiteral("2016/05/12"));
    EXPECT_EQ(grid->labelAmpm()->text(), QStringLiteral("下午"));
    // The label text comes from REGISTER_AMOUNT_DISP_CONTENT, set in openSlots.
    EXPECT_EQ(grid->labelRegTitle()->text(), QStringLiteral("挂号费用"));
    EXPECT_EQ(grid->labelRegfee()->text(), QStringLiteral("5.50"));

    // A doctor without a name: the header says the name is missing.
    ScreenHarness nameless;
    SingleSch sch = slotSchedule();
    sch.docName = QStringLiteral("");
    // This case also checks a refusal: it brings no alert and no cells.
    nameless.http.answer(QStringLiteral("100708"), QJsonObject{{"code", 1}, {"messageOut", "失败"}});
    auto *empty = openSlots<ChooseRegistrationNumViewController>(nameless, sch);
    nameless.flush();
    EXPECT_EQ(shownText(empty->labelHosName()), QStringLiteral("心血管内科 - 暂无数据"));
    EXPECT_TRUE(gridItems(empty).isEmpty());
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
}

TEST(ChooseRegistrationSlotsTest, TheListShowsTheSlotsInAnswerOrderWithTheFee)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100708"), QJsonObject{{"dataList", slotsAnswer()}});
    auto *list = openSlots<ChooseRegistrationTimeViewController>(h, slotSchedule());
    h.flush();
    // The list keeps answer order. A slot without endTime shows "08:15~", not its timeDesc as the
    // grid does.
    EXPECT_EQ(ScreenHarness::rows(list->tableView()), (QStringList{"09:30~09:45", "08:15~", "08:00~08:15"}));
    // NumRemainRole of the first row is its disNo, "1".
    EXPECT_EQ(list->tableView()->model()->indexOf(0, 0).data(RegistrationTimeTableViewCell::NumRemainRole).toString(),
              QStringLiteral("1"));
    EXPECT_EQ(shownText(list->labelDeptAndDoc()), QStringLiteral("心血管内科 - 王建国"));
    EXPECT_EQ(list->labelDate()->text(), QStringLiteral("2016/05/12 下午"));
    EXPECT_EQ(shownText(list->labelFee()), QStringLiteral("挂号费用: 5.50元"));
    // The amount is blue; the label, the colon and "元" are grey.
    EXPECT_EQ(shownColor(list->labelFee(), 2), QColor(70, 70, 70));
    EXPECT_EQ(shownColor(list->labelFee(), 7), QColor(0, 102, 255));
    EXPECT_EQ(shownColor(list->labelFee(), 10), QColor(70, 70, 70));
    EXPECT_EQ(shownColor(list->labelDeptAndDoc(), 6), Theme::themeColor());
}

// Both screens show the schedule's fee with the cents that were sent, as
// text or as a JSON number.
class SlotScreensFee : public ::testing::TestWithParam<MoneyAmounts::Amount>
{
};

TEST_P(SlotScreensFee, ShownWithTwoDecimals)
{
    SingleSch sch = slotSchedule();
    // fee is "0" while regFee carries the amount, so the expected text has to come from regFee.
    sch.regFee = ServiceValue::text(GetParam().sent);
    sch.fee = QStringLiteral("0");
    const QString shown = GetParam().shown;

    ScreenHarness gridHarness;
    gridHarness.http.answerData(QStringLiteral("100708"), QJsonObject{{"dataList", slotsAnswer()}});
    auto *grid = openSlots<ChooseRegistrationNumViewController>(gridHarness, sch);
    gridHarness.flush();
    EXPECT_EQ(grid->labelRegfee()->text(), shown);

    ScreenHarness listHarness;
    listHarness.http.answerData(QStringLiteral("100708"), QJsonObject{{"dataList", slotsAnswer()}});
    auto *list = openSlots<ChooseRegistrationTimeViewController>(listHarness, sch);
    listHarness.flush();
    EXPECT_EQ(shownText(list->labelFee()), QStringLiteral("挂号费用: %1元").arg(shown));
}

// One instance for each entry of MoneyAmounts::all(), named by MoneyAmounts::name.
INSTANTIATE_TEST_SUITE_P(Amounts, SlotScreensFee, ::testing::ValuesIn(MoneyAmounts::all()),
                         [](const auto &info) { return MoneyAmounts::name(info.param); });

TEST(ChooseRegistrationSlotsTest, ATappedSlotOpensTheConfirmScreenWithTheWholeSlot)
{
    for (bool grid : {true, false}) {
        ScreenHarness h;
        h.http.answerData(QStringLiteral("100708"), QJsonObject{{"dataList", slotsAnswer()}});
        // Any request sent with these codes after the tap stays open, so nothing answers into the
        // confirm screen.
        h.http.hang(QStringLiteral("100203"));
        h.http.hang(QStringLiteral("10040401"));
        QJsonObject expected;
        if (grid) {
            auto *screen = openSlots<ChooseRegistrationNumViewController>(h, slotSchedule(), 3);
            h.flush();
            QListView *view = screen->collectionView();
            // Clicks the centre of the first grid cell, which is numId "1" after sorting.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(0, 0)).center());
            expected = slotsAnswer().at(2).toObject(); // "1", the smallest
        } else {
            auto *screen = openSlots<ChooseRegistrationTimeViewController>(h, slotSchedule(), 3);
            h.flush();
            // The list keeps answer order, so row 2 is the same slot, "1".
            ScreenHarness::tapRow(screen->tableView(), 0, 2);
            expected = slotsAnswer().at(2).toObject();
        }
        h.flush();
        auto *info = h.top<InfoViewController>();
        ASSERT_NE(info, nullptr) << grid;
        EXPECT_EQ(info->sch(), slotSchedule());
        EXPECT_EQ(info->ghRegType(), 3);
        ASSERT_TRUE(info->numberDic().has_value());
        // The slot is built from the whole answer entry, so its extra field must arrive too.
        EXPECT_EQ(*info->numberDic(), ScheduleSlot::from(expected));
    }
}

// Numbers and counts some service versions send as JSON numbers show with every digit.
TEST(ChooseRegistrationSlotsTest, NumbersSentAsJsonNumbersShowWhole)
{
    // 20160512001 does not fit in 32 bits, so it is sent as qint64. disNo is sent as a number,
    // including 0.
    const QJsonArray numbered{
        QJsonObject{{"numId", qint64(20160512001)}, {"startTime", "08:00"}, {"endTime", "08:15"}, {"disNo", 1234567}},
        QJsonObject{{"numId", 7}, {"startTime", "08:15"}, {"endTime", "08:30"}, {"disNo", 0}}};
    ScreenHarness gridHarness;
    gridHarness.http.answerData(QStringLiteral("100708"), QJsonObject{{"dataList", numbered}});
    auto *grid = openSlots<ChooseRegistrationNumViewController>(gridHarness, slotSchedule());
    gridHarness.flush();
    // Sorted by value, 7 comes before 20160512001, and the large id shows as whole digits.
    EXPECT_EQ(gridItems(grid), (QStringList{"7|08:15~08:30", "20160512001|08:00~08:15"}));

    ScreenHarness listHarness;
    listHarness.http.answerData(QStringLiteral("100708"), QJsonObject{{"dataList", numbered}});
    auto *list = openSlots<ChooseRegistrationTimeViewController>(listHarness, slotSchedule());
    listHarness.flush();
    // disNo 1234567 shows with every digit.
    EXPECT_EQ(list->tableView()->model()->indexOf(0, 0).data(RegistrationTimeTableViewCell::NumRemainRole).toString(),
              QStringLiteral("1234567"));
}
