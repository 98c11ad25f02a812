/*
 * Drives MyHealthViewController through ScreenHarness with scripted HTTP answers, then checks what
 * the tab asks for and shows. Each test signs in (or deliberately doesn't), scripts answers by
 * function code, shows the tab at the root of a navigation stack and flushes before reading
 * widgets. In these scripts 100207 is answered with cards(), 100203 with user(), 101520 with
 * overview() and 101513 with visits(). The first three are asked in that order on each showing;
 * 101513 is asked only when the second segment is chosen. Tests then tap rows, buttons or alerts,
 * or pop screens, and check the screens opened, the requests repeated and how refusals, failures
 * and empty answers are shown.
 */
#include "HealthTestData.h"

#include "accounts/AccountScreens.h"
#include "accounts/AddCardViewController.h"
#include "accounts/NewLoginViewController.h"
#include "common/BaseViewController.h"
#include "health/ChangeHealthBasicInfoViewController.h"
#include "health/HealthHistoryViewController.h"
#include "health/MyHealthGeneralTableDelegate.h"
#include "health/MyHealthViewController.h"
#include "health/SingleHistoryViewController.h"
#include "health/TreatmentDetailViewController.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/ActionSheetStringPicker.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerInputView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WheelPicker.h"
#include "support/ScreenHarness.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace HealthTestData;

namespace {

// Every test builds its own ScreenHarness, so no tab, request log or HTTP script is carried from
// one test, or one loop pass, to the next.
class MyHealthViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before each test, ahead of any harness or tab the test builds.
        registerModels();
        AccountScreens::registerAll();
    }

    // The tab shown at the root of its stack, after the chain's answers.
    MyHealthViewController *showTab(ScreenHarness &h)
    {
        auto *tab = new MyHealthViewController;
        h.showInStack(tab);
        // Flushing lets the scripted chain finish before callers read the tab; a request put on
        // hang stays outstanding through it.
        h.flush();
        return tab;
    }
    // The chain's answers; an answer given here (a full envelope) replaces the usual one.
    static void answerChain(ScreenHarness &h, const QJsonObject &userAnswer = {},
                            const QJsonObject &overviewAnswer = {}, const QJsonObject &visitsAnswer = {})
    {
        // Cards go in as bare data, while the other three take whole envelopes so a test can pass
        // a refusal in their place.
        h.http.answerData("100207", cards());
        // An empty object means "no override": the default {} picks the success envelope, so this
        // helper can't script a literally empty answer.
        h.http.answer("100203", userAnswer.isEmpty() ? QJsonObject{{"code", 0}, {"data", user()}} : userAnswer);
        h.http.answer("101520",
                      overviewAnswer.isEmpty() ? QJsonObject{{"code", 0}, {"data", overview()}} : overviewAnswer);
        // Scripted although a first showing never asks 101513; it serves a later tap on the
        // timeline segment.
        h.http.answer("101513", visitsAnswer.isEmpty() ? QJsonObject{{"code", 0}, {"data", visits()}} : visitsAnswer);
    }
};

} // namespace

TEST_F(MyHealthViewControllerTest, EachShowingRunsTheChainAndFillsHeaderAndOverview)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    answerChain(h);
    MyHealthViewController *tab = showTab(h);

    // No 101513 here: the timeline is asked only when its segment is chosen.
    EXPECT_EQ(h.http.funcodes(), QStringList({"100207", "100203", "101520"}));
    const auto sent = h.http.last("101520");
    // sysCode travels in the request body beside args, and args must not repeat it.
    EXPECT_EQ(sent.body.value("sysCode").toString(), QStringLiteral("5830264")) << "beside args";
    const QJsonObject args = sent.args();
    EXPECT_EQ(args.value("psnId").toString(), QStringLiteral("880001"));
    EXPECT_EQ(args.value("idCard").toString(), QStringLiteral("110101199003071234"));
    // Only presence and the absence of hyphens are checked, because the test does not fix the
    // device id's value.
    EXPECT_FALSE(args.value("appImei").toString().isEmpty());
    EXPECT_FALSE(args.value("appImei").toString().contains(u'-'));
    EXPECT_FALSE(args.contains("sysCode"));

    EXPECT_TRUE(tab->personInfo()->isVisible());
    EXPECT_EQ(tab->labelName()->text(), QStringLiteral("张三"));
    EXPECT_EQ(tab->labelOtherInfo()->text(), QStringLiteral("男   35岁"));
    // The 18-character id keeps its first six and last six characters; the six between become
    // asterisks.
    EXPECT_EQ(tab->labelIDCard()->text(), QStringLiteral("身份证号：110101******071234"));
    EXPECT_EQ(tab->labelName()->width(), 63) << "a short name still gets 63 points";
    EXPECT_FALSE(tab->noDateView()->isVisible());
    EXPECT_TRUE(tab->healthGeneralTable()->isVisible());
    // shown() lists each section's head and rows, with "[]" between sections. The indicators row
    // shows "" because its values sit in delegate roles (checked next), and the allergies arrive
    // joined on one row.
    EXPECT_EQ(shown(tab->healthGeneralTable()),
              QStringList({"基础指标", "", "[]", "过敏史", "过敏源 : a5,a4,a3", "[]", "既往史", "p8", "[]", "慢病史",
                           "糖尿病", "高血压", "[]", "近期药物(3个月内)", "d1", "d2", "d3"}));
    SectionedListModel *model = tab->healthGeneralTable()->model();
    // Row 0 of each section is its head, so (0, 1) is the indicators row.
    const QModelIndex basic = model->indexOf(0, 1);
    EXPECT_EQ(QStringList({basic.data(MyHealthGeneralTableDelegate::BloodTypeRole).toString(),
                           basic.data(MyHealthGeneralTableDelegate::RHRole).toString(),
                           basic.data(MyHealthGeneralTableDelegate::WeightRole).toString(),
                           basic.data(MyHealthGeneralTableDelegate::HeightRole).toString()}),
              QStringList({"A", "阳", "68kg", "172cm"}));
    // Section 3, row 1 is the first chronic disease, which must carry a disclosure accessory.
    EXPECT_EQ(model->indexOf(3, 1).data(SectionedListModel::AccessoryRole).toInt(),
              int(SectionedListModel::Accessory::Disclosure));

    // Back from a screen the tab opened: the chain runs again and replaces the sections.
    h.http.clearRequests();
    // Opens the allergies history; popping it shows the tab again, which reruns the chain.
    ScreenHarness::tapRow(tab->healthGeneralTable(), 1, 1);
    h.flush();
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    EXPECT_EQ(h.http.count("101520"), 1);
    // 17 is the length of the shown() list above: 13 entries plus four separators over five
    // sections. A second set appended instead of replacing the first would double it.
    EXPECT_EQ(model->rowCount(), 17) << "five sections, not ten";
}

TEST_F(MyHealthViewControllerTest, ChainStopsOrGoesOnAsTheAnswersSay)
{
    const struct
    {
        const char *name;
        bool cards;
        bool userFails;
        QStringList sent;
        bool cover;
        bool header;
    } cases[] = {
        {"no cards: the cover and nothing further", false, false, {"100207"}, true, false},
        {"the user information failed: the overview still loads",
         true,
         true,
         {"100207", "100203", "101520"},
         false,
         false},
    };
    // Each case starts from a fresh harness and sign-in.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        // With cards(false) the chain stops after 100207 and the cover shows, with no header.
        h.http.answerData("100207", cards(c.cards));
        // Refusals in this file give code as the string "-1" with a messageOut, while successes
        // give the number 0.
        if (c.userFails)
            h.http.answer("100203", QJsonObject{{"code", "-1"}, {"messageOut", "查询失败"}});
        else
            h.http.answerData("100203", user());
        h.http.answerData("101520", overview());
        MyHealthViewController *tab = showTab(h);
        EXPECT_EQ(h.http.funcodes(), c.sent);
        EXPECT_EQ(tab->noDateView()->isVisible(), c.cover);
        EXPECT_EQ(tab->personInfo()->isVisible(), c.header);
        // Neither ending raises an alert: an empty card list and a failed user lookup are both
        // silent.
        EXPECT_TRUE(h.alerts().isEmpty());
    }
}

TEST_F(MyHealthViewControllerTest, AnOverviewThatDoesNotDecodeStillShowsItsLists)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    // This data does not decode into the overview model (checked below), yet its two lists are
    // still read row by row.
    answerChain(h, {}, QJsonObject{{"code", 0}, {"data", object(R"({"bloodType": "B",
        "recentDrugList": [{"id": 1, "drugName": "no code"}],
        "pastHistoryList": [{"id": 2, "pastHistoryName": "p2"}]})")}});
    MyHealthViewController *tab = showTab(h);
    EXPECT_FALSE(tab->overview().model());
    EXPECT_TRUE(tab->basicInfo().isEmpty());
    const QModelIndex basic = tab->healthGeneralTable()->model()->indexOf(0, 1);
    // The bloodType "B" that was sent is not used: with no decoded model every indicator falls
    // back to "无".
    EXPECT_EQ(basic.data(MyHealthGeneralTableDelegate::BloodTypeRole).toString(), QStringLiteral("无"));
    EXPECT_EQ(basic.data(MyHealthGeneralTableDelegate::WeightRole).toString(), QStringLiteral("无"));
    EXPECT_EQ(tab->healthGeneralTable()->model()->indexOf(2, 1).data().toString(), QStringLiteral("p2"));
    EXPECT_EQ(tab->healthGeneralTable()->model()->indexOf(4, 1).data().toString(), QStringLiteral("no code"));
}

// A refused overview offers to add a card; its table says the refusal, uncovered.
TEST_F(MyHealthViewControllerTest, AnOverviewRefusalOffersToAddACard)
{
    // 0 is the alert's first button (取消) and 1 its second (确定), in the order alertsWithButtons
    // lists them.
    for (const int button : {0, 1}) {
        ScreenHarness h;
        ScreenHarness::signIn();
        answerChain(h, {}, QJsonObject{{"code", "-1"}, {"messageOut", "未查询到健康档案"}});
        MyHealthViewController *tab = showTab(h);
        EXPECT_FALSE(tab->noDateView()->isVisible()) << "no 暂无健康数据 after a refusal";
        EXPECT_TRUE(tab->healthGeneralTable()->loadFailedView()->isVisible());
        // Each alert is listed as title|message|buttons; the title is the app's display name.
        EXPECT_EQ(h.alertsWithButtons(), QStringList{BundleInfo::displayName() + "|未查询到健康档案|取消,确定"});
        h.closeAlerts(button);
        h.flush();
        auto *add = h.top<AddCardViewController>();
        if (button == 1) {
            ASSERT_TRUE(add);
            // The add-card screen names itself when it appears ("添加就诊卡").
            EXPECT_EQ(add->fromTag(), AddCard::FromTag::AddOnService);
        } else {
            // Cancelling opens nothing, and the tab stays on top.
            EXPECT_FALSE(add);
            EXPECT_EQ(h.topScreen(), tab);
        }
    }
}

TEST_F(MyHealthViewControllerTest, TimelineSegmentLoadsGroupsAndOpensAVisit)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    answerChain(h);
    MyHealthViewController *tab = showTab(h);
    h.http.clearRequests();
    h.tap(tab->segmentButton(1));
    h.flush();

    EXPECT_EQ(h.http.funcodes(), QStringList{"101513"});
    const auto sent = h.http.last("101513");
    EXPECT_EQ(sent.body.value("sysCode").toString(), QStringLiteral("5830264"));
    const QJsonObject args = sent.args();
    // Both dates come from fromMSecsSinceEpoch, which gives local time, so the expected days
    // follow the machine's time zone. Each is cut to the day and given a midnight time.
    EXPECT_EQ(args.value("startDate").toString(),
              QDateTime::fromMSecsSinceEpoch(0).toString("yyyy/MM/dd") + QStringLiteral(" 00:00:00"));
    EXPECT_EQ(args.value("endDate").toString(),
              QDateTime::fromMSecsSinceEpoch(1765000000000LL).toString("yyyy/MM/dd") + QStringLiteral(" 00:00:00"));
    EXPECT_EQ(args.value("psnId").toString(), QStringLiteral("880001"));
    EXPECT_FALSE(args.contains("sysCode"));

    EXPECT_TRUE(tab->timeLineTable()->isVisible());
    EXPECT_FALSE(tab->healthGeneralTable()->isVisible());
    EXPECT_FALSE(tab->personInfo()->isVisible());
    // Visits are grouped under one bracketed date head per day, and each row shows the visit type,
    // three spaces and the diagnosis.
    EXPECT_EQ(shown(tab->timeLineTable()),
              QStringList({"[2025/11/20]", "急诊   扭伤", "[2025/03/01]", "门诊   感冒", "门诊   结膜炎"}));

    // With the head at row 0, this is the first visit under the second date.
    ScreenHarness::tapRow(tab->timeLineTable(), 1, 1);
    h.flush();
    auto *detail = h.top<TreatmentDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->basicDic().actNumber, QStringLiteral("A2"));
}

// Without an answer neither segment says "暂无健康数据" or goes blank: its
// table says so, the segments stay at hand, and its "重新加载" brings it back.
// The tab asks again each time it shows; without an answer then it keeps the
// file it showed and says so in a toast, rather than covering it.
TEST_F(MyHealthViewControllerTest, ShownAgainWithoutTheServiceItKeepsTheFile)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    answerChain(h);
    MyHealthViewController *tab = showTab(h);
    const QStringList file = ScreenHarness::rows(tab->healthGeneralTable());
    ASSERT_FALSE(file.isEmpty());
    // Pushing a blank screen lets the pop below make the tab show again.
    tab->navigationController()->pushViewController(new BaseViewController(BaseViewController::PersonData::None),
                                                    false);
    h.flush();

    h.http.clearScript();
    // With the script cleared, every request fails to connect, including 100207 at the head of the
    // chain.
    h.http.failOthers(QtHttpClient::CannotConnectCode);
    tab->navigationController()->popViewControllerAnimated(false);
    h.flush();
    // The earlier file stays on screen: no failure view, the same rows, the header shown and no
    // cover. Only a toast reports the failure.
    EXPECT_EQ(tab->shownLoadFailedView(), nullptr);
    EXPECT_EQ(ScreenHarness::rows(tab->healthGeneralTable()), file);
    EXPECT_TRUE(tab->healthGeneralTable()->isVisible());
    EXPECT_TRUE(tab->findChild<QWidget *>(QStringLiteral("personInfo"))->isVisible());
    EXPECT_FALSE(tab->findChild<QWidget *>(QStringLiteral("noDateView"))->isVisible());
    EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("无法连接到服务器")});
}

// A person without visits is told so once the answer came, not left with a blank segment.
TEST_F(MyHealthViewControllerTest, ATimelineWithoutVisitsSaysSoAfterItsAnswer)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    // Holds the visits request open until releaseHanging, so the timeline can be checked while its
    // answer is still pending.
    h.http.hang("101513");
    answerChain(h);
    MyHealthViewController *tab = showTab(h);
    ScreenHarness::tapInWindow(tab->segmentButton(1));
    // Waits for the request rather than flushing, because a hung request never completes by
    // itself.
    ASSERT_TRUE(h.waitForRequest("101513"));
    EXPECT_FALSE(tab->timeLineTable()->isEmptyStateShown()) << "nothing is said before the answer";
    // An empty data array is a successful answer with no visits, which must show the table's empty
    // state.
    h.http.releaseHanging(h.http.last("101513").id, QJsonObject{{"code", 0}, {"data", QJsonArray()}});
    h.flush();
    EXPECT_TRUE(tab->timeLineTable()->isVisible());
    EXPECT_TRUE(tab->timeLineTable()->isEmptyStateShown());
}

// A segment without an answer, or refused, says so in its own table, in the
// refusal's words where they came: never "暂无健康数据", a hidden table or a
// blank segment. The segments stay at hand, and its "重新加载" brings it back.
TEST_F(MyHealthViewControllerTest, ASegmentWithoutAnAnswerOrRefusedSaysSoInItsTableAndComesBack)
{
    struct Ending
    {
        const char *name;
        std::function<void(FakeHttpClient &, const QString &)> script;
        QString said;
    };
    const Ending endings[] = {
        {"no answer",
         [](FakeHttpClient &http, const QString &code) {
             // A timeout shows the failure view's default text; a refusal shows its own
             // messageOut.
             http.fail(code, QtHttpClient::TimedOutCode, HttpResult::Failure::Timeout);
         },
         LoadFailedView::defaultText()},
        {"refused",
         [](FakeHttpClient &http, const QString &code) {
             http.answer(code, QJsonObject{{"code", "-1"}, {"messageOut", "查询失败"}});
         },
         QStringLiteral("查询失败")},
    };
    for (const Ending &e : endings) {
        for (const int segment : {0, 1}) {
            // Segment 0 is the overview (101520) and segment 1 the timeline (101513).
            const QString code = segment == 0 ? QStringLiteral("101520") : QStringLiteral("101513");
            SCOPED_TRACE(code.toStdString() + ", " + e.name);
            // A refused overview offers to add a card too.
            const bool asksForACard = segment == 0 && e.name == std::string("refused");
            ScreenHarness h;
            ScreenHarness::signIn();
            h.http.answerData("100207", cards());
            h.http.answer("100203", QJsonObject{{"code", 0}, {"data", user()}});
            // The timeline case needs a successful overview first, so the tab reaches its
            // segments; the scripted ending only meets 101513 once segment 1 is tapped.
            if (segment == 1)
                h.http.answer("101520", QJsonObject{{"code", 0}, {"data", overview()}});
            e.script(h.http, code);
            MyHealthViewController *tab = showTab(h);
            if (segment == 1) {
                ScreenHarness::tapInWindow(tab->segmentButton(1));
                h.flush();
            }
            TableView *table = segment == 0 ? tab->healthGeneralTable() : tab->timeLineTable();
            // Closing with button 0 cancels the card offer, so add-card never opens and the next
            // check counts alerts afresh.
            const auto expectSaysSo = [&](const char *when) {
                SCOPED_TRACE(when);
                ASSERT_TRUE(table->isLoadFailedShown());
                EXPECT_TRUE(table->isVisible()) << "the segment's table is hidden";
                EXPECT_TRUE(table->loadFailedView()->isVisible());
                EXPECT_EQ(table->loadFailedView()->label()->text(), e.said);
                EXPECT_FALSE(tab->findChild<QWidget *>(QStringLiteral("noDateView"))->isVisible());
                // Only a refused overview raises an alert: the card offer.
                EXPECT_EQ(h.alerts().size(), asksForACard ? 1 : 0);
                EXPECT_TRUE(tab->segmentButton(0)->isVisible()) << "the segments stay at hand";
                h.closeAlerts(0);
            };
            expectSaysSo("asked");
            if (segment == 1) {
                // The overview already answered is still there.
                ScreenHarness::tapInWindow(tab->segmentButton(0));
                h.flush();
                EXPECT_TRUE(tab->healthGeneralTable()->isVisible());
                EXPECT_FALSE(tab->healthGeneralTable()->isLoadFailedShown());
                // Scripts the same ending again so the timeline, chosen a second time, still ends
                // in failure.
                e.script(h.http, code);
                ScreenHarness::tapInWindow(tab->segmentButton(1));
                h.flush();
                expectSaysSo("chosen again");
            }

            // A full chain is scripted before reloading. Only this segment's code may then be
            // sent, and its table must come back filled.
            h.http.clearScript();
            answerChain(h);
            h.http.clearRequests();
            ScreenHarness::tapInWindow(table->loadFailedView()->reloadButton());
            h.flush();
            EXPECT_EQ(h.http.funcodes(), QStringList{code});
            EXPECT_FALSE(table->isLoadFailedShown());
            EXPECT_TRUE(table->isVisible());
            EXPECT_GT(table->model()->itemCount(), 0);
        }
    }
}

// Not signed in: no request is sent, and the cover and a sign-in header show instead.
TEST_F(MyHealthViewControllerTest, WithoutSignInTheHeaderOffersSignIn)
{
    ScreenHarness h;
    MyHealthViewController *tab = showTab(h);
    EXPECT_TRUE(h.http.funcodes().isEmpty());
    EXPECT_TRUE(tab->noDateView()->isVisible());
    ASSERT_TRUE(tab->personInfo()->isVisible());
    EXPECT_EQ(tab->labelName()->text(), QStringLiteral("未登录"));
    EXPECT_EQ(tab->labelIDCard()->text(), QStringLiteral("登录账号无"));
    EXPECT_TRUE(tab->labelOtherInfo()->text().isEmpty());
    // The click lands inside the header; the sign-in screen is presented rather than pushed, so it
    // is read from presentedRoot.
    QTest::mouseClick(tab->personInfo(), Qt::LeftButton, {}, QPoint(100, 30));
    h.flush();
    EXPECT_TRUE(qobject_cast<NewLoginViewController *>(h.presentedRoot()));
}

TEST_F(MyHealthViewControllerTest, HeaderTextsFromTheIdNumber)
{
    // For the 18-character id, the 17th character 3 is odd, which gives 男. The 15-character id has
    // its birth date 800307 at characters 7 to 12, read as 1980, and its odd or even check on the
    // last character 2 gives 女. "A1234" is too short to mask and gives no sex or age.
    const struct
    {
        const char *idCard, *idText, *sexAge;
    } cases[] = {
        {"110101198003071234", "身份证号：110101******071234", "男   45岁"},
        {"110101800307122", "身份证号：110101******122", "女   45岁"},
        {"A1234", "身份证号：A1234", ""},
    };
    for (const auto &c : cases) {
        ScreenHarness h;
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), QString::fromUtf8(c.idCard));
        // The long name pushes the name label to its upper bound, as opposed to the 63-point floor
        // for a short name.
        answerChain(h, QJsonObject{{"code", 0}, {"data", user(c.idCard, "欧阳娜娜娜娜娜娜娜娜娜娜娜娜娜娜娜娜娜")}});
        MyHealthViewController *tab = showTab(h);
        EXPECT_EQ(tab->labelIDCard()->text(), QString::fromUtf8(c.idText));
        EXPECT_EQ(tab->labelOtherInfo()->text(), QString::fromUtf8(c.sexAge));
        EXPECT_EQ(tab->labelName()->width(), tab->width() - 182) << "a long name is cut to the room there is";
    }
}

TEST_F(MyHealthViewControllerTest, HeadPictureComesFromTheAppsDocumentsOnly)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    answerChain(h);
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The image is written to documents/HeadImage before the tab shows, so the tab reads it on its
    // first showing.
    ASSERT_TRUE(red.save(AppDirectories::ensure(AppDirectories::documents()) + "/HeadImage", "PNG"));
    EXPECT_TRUE(MyHealthViewController::headImagePath().startsWith(AppDirectories::documents()));
    MyHealthViewController *tab = showTab(h);
    const QImage shownHead = tab->headImg()->pixmap().toImage();
    // Only the centre pixel is compared, since scaling may blend the edges.
    EXPECT_EQ(shownHead.pixelColor(shownHead.width() / 2, shownHead.height() / 2), QColor(Qt::red));
}

TEST_F(MyHealthViewControllerTest, RowsOpenTheirScreens)
{
    // The fake reports screen exposes cardNo and selectedIndex as properties, which the taps below
    // read.
    ScreenHarness::registerFakeScreen("MyReportsViewController", {"cardNo", "selectedIndex"});
    const struct
    {
        const char *name;
        int section, row;
        const char *screen, *title;
    } cases[] = {
        {"basic indicators", 0, 1, "ChangeHealthBasicInfoViewController", "基础指标"},
        {"allergies", 1, 1, "HealthHistoryViewController", "过敏史"},
        {"past history head", 2, 0, "HealthHistoryViewController", "既往史"},
        {"chronic head", 3, 0, "HealthHistoryViewController", "慢病史"},
        {"a chronic disease", 3, 2, "SingleHistoryViewController", "高血压"},
        {"drugs", 4, 3, "HealthHistoryViewController", "近期药物"},
    };
    // Heads of the history sections open the list screen, while a single chronic disease row opens
    // a screen for that disease alone.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        answerChain(h);
        MyHealthViewController *tab = showTab(h);
        ScreenHarness::tapRow(tab->healthGeneralTable(), c.section, c.row);
        h.flush();
        ViewController *top = h.topScreen();
        ASSERT_TRUE(top);
        EXPECT_EQ(QString::fromLatin1(top->metaObject()->className()), QString::fromLatin1(c.screen));
        EXPECT_EQ(top->title(), QString::fromUtf8(c.title));
        // The drugs screen gets five drugs, though the section showed three (d1 to d3), so it is
        // handed more than the visible rows.
        if (auto *history = qobject_cast<HealthHistoryViewController *>(top); history && top->title() == "近期药物") {
            EXPECT_EQ(history->drugs().size(), 5);
        }
    }

    ScreenHarness h;
    ScreenHarness::signIn();
    answerChain(h);
    MyHealthViewController *tab = showTab(h);
    tapHeader(tab->healthGeneralTable(), 3); // the strip below "既往史"
    h.flush();
    EXPECT_EQ(h.topScreen()->title(), QStringLiteral("慢病史"));
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    h.tap(tab->jianChaButton());
    h.flush();
    ViewController *reports = h.topScreen();
    // Both report buttons open the same screen with the card number; 检查 selects index 0 and 检验
    // index 1.
    EXPECT_EQ(reports->property("cardNo").toString(), QStringLiteral("000123"));
    EXPECT_EQ(reports->property("selectedIndex").toInt(), 0);
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    h.tap(tab->jianYanButton());
    h.flush();
    EXPECT_EQ(h.topScreen()->property("selectedIndex").toInt(), 1);
}

TEST_F(MyHealthViewControllerTest, IndicatorEditorEditsACopyTakenBackOnlyWhenSaved)
{
    for (const bool saved : {false, true}) {
        ScreenHarness h;
        ScreenHarness::signIn();
        answerChain(h);
        MyHealthViewController *tab = showTab(h);
        ScreenHarness::tapRow(tab->healthGeneralTable(), 0, 1);
        h.flush();
        auto *editor = h.top<ChangeHealthBasicInfoViewController>();
        ASSERT_TRUE(editor);
        editor->pickSelect(2); // 血型
        h.flush();
        // Takes the first visible picker, the one pickSelect just opened.
        auto *picker = ActionSheetStringPicker::visiblePickers().value(0);
        ASSERT_TRUE(picker);
        QListWidget *column = picker->wheel()->columnView(0);
        // Taps the third item of the first column, which must set blood type "O".
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(column->item(2)).center());
        h.tap(picker->inputView()->doneButton());
        h.flush();
        EXPECT_EQ(editor->infoDic().value("血型"), QStringLiteral("O"));
        // The editor's copy changes while the tab's value stays "A".
        EXPECT_EQ(tab->basicInfo().value("血型"), QStringLiteral("A")) << "the tab keeps its value while editing";
        if (saved) {
            // The next showing's overview fails, so what the tab shows is what the save handed back.
            h.http.clearScript();
            h.http.answerData("100207", cards());
            h.http.answerData("100203", user());
            // 101521 is the save, answered with empty data; the refused overview afterwards leaves
            // only the save's result to show.
            h.http.answerData("101521", QJsonValue());
            h.http.answer("101520", QJsonObject{{"code", "-1"}, {"messageOut", "稍后再试"}});
            // Saving returns to the tab, just as popping does in the unsaved pass.
            editor->changeHealthInfo();
        } else {
            h.stack()->popViewControllerAnimated(false);
        }
        h.flush();
        EXPECT_EQ(h.topScreen(), tab);
        // The new value reaches the tab only through a save; popping without one keeps "A".
        EXPECT_EQ(tab->basicInfo().value("血型"), saved ? QStringLiteral("O") : QStringLiteral("A"));
    }
}
