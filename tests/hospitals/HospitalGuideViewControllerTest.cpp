/*
 * Widget tests for HospitalGuideViewController, pushed onto the fixture's navigation stack with
 * faked HTTP answers keyed by function code. Opening the screen sends 100501 for the introduction
 * and then 100502 for the floors. Tabs tagged 1001 to 1003 switch between the introduction, floor
 * and right panes, and an indicator follows the chosen tab. The value passed to
 * setIsfromAreaHosGuidance decides whether a booking bar exists. UrlOpener's test handler captures
 * opened addresses, and a registered fake screen stands in for the registration notice.
 */
#include "HospitalsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "hospitals/FloorPlanFullScreenView.h"
#include "hospitals/HospitalGuideViewController.h"
#include "hospitals/ZoomingImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/UrlOpener.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

QJsonObject guideIntroAnswer()
{
    // Fills every field the introduction pane shows; hosIntro uses entities and <br> to prove the
    // decoding reaches the label.
    return QJsonObject{{"hosName", "示范医院"},
                       {"hosLevelName", "三级甲等"},
                       {"hosAddr", "解放路 1 号"},
                       {"hosUrl", "https://example.org/h"},
                       {"takeAddr", "一楼大厅"},
                       {"hosTel", "0571-1"},
                       {"hosIntro", "&ldquo;好&rdquo;<br>二"},
                       {"hosPhoto", ""},
                       {"longitude", "120.1623"},
                       {"latitude", "30.2783"}};
}

QJsonObject guideFloorsAnswer()
{
    auto entry = [](const char *number, const char *layer) {
        return QJsonObject{
            {"floorNum", number}, {"floorInfo", "说明"}, {"floorUrl", ""}, {"layerInfo", QString::fromUtf8(layer)}};
    };
    // Floor "0" comes first, so it supplies the plan and is not listed. 1F has a two-part layer,
    // and 2F has an empty layer so its row can be checked for zero height.
    return QJsonObject{{"floorList", QJsonArray{entry("0", ""), entry("1F", "挂号@@药房"), entry("2F", "")}}};
}

class HospitalGuideTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        // Lets the booking button push a screen whose objectName the test can check.
        registerFakeScreen(QStringLiteral("RegistrationNoteViewController"));
        // Becomes the hosId argument of both requests.
        UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
    }
    // Drops the capturing handler so a lambda holding a test's local list is not called after that
    // test ends.
    void TearDown() override { UrlOpener::setHandlerForTesting({}); }

    // 0 stands for opening from a tile, which shows the booking bar, and 1 for the hospital
    // choice. There is no flush, so callers can observe the busy state before any answer arrives.
    HospitalGuideViewController *open(int fromArea = 0)
    {
        auto *root = new ViewController;
        showInStack(root);
        auto *guide = new HospitalGuideViewController;
        guide->setIsfromAreaHosGuidance(fromArea);
        stack->pushViewController(guide, false);
        return guide;
    }

    void tapHeader(HospitalGuideViewController *guide, int section)
    {
        TableView *table = guide->floorTable();
        // Headers live inside the list view, so the click lands on the header's centre in the
        // viewport.
        QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, table->headerRect(section).center());
        flush();
    }
};

// The information first (with the busy indicator), then, whatever it brought,
// the floors without the system code; the introduction shows the answer.
TEST_F(HospitalGuideTest, AsksInformationThenFloorsAndShowsTheIntroduction)
{
    http.answerData("100501", guideIntroAnswer());
    http.answerData("100502", guideFloorsAnswer());
    HospitalGuideViewController *guide = open();
    EXPECT_TRUE(busy(guide));
    // The floors request being sent shows the introduction request has already finished.
    ASSERT_TRUE(waitForRequest("100502"));
    flush();
    EXPECT_FALSE(busy(guide));
    EXPECT_EQ(http.funcodes(), (QStringList{"100501", "100502"}));
    // Only the introduction request carries mapType and sysCode; the floors request sends hosId
    // alone.
    EXPECT_EQ(http.last("100501").args(), (QJsonObject{{"hosId", "1001"}, {"mapType", "1"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(http.last("100502").args(), (QJsonObject{{"hosId", "1001"}}));

    EXPECT_EQ(guide->shownPane(), guide->leftView());
    EXPECT_EQ(guide->label("name")->text(), QStringLiteral("示范医院"));
    EXPECT_EQ(guide->label("level")->text(), QStringLiteral("等级:三级甲等"));
    EXPECT_EQ(guide->label("address")->text(), QStringLiteral("地址:解放路 1 号"));
    EXPECT_EQ(guide->label("url")->text(), QStringLiteral("https://example.org/h"));
    EXPECT_EQ(guide->label("takeAddress")->text(), QStringLiteral("取号地点：一楼大厅"));
    EXPECT_EQ(guide->label("tel")->text(), QStringLiteral("0571-1"));
    EXPECT_EQ(guide->label("introduction")->text(), QStringLiteral("简介：“好”\n二"));
    EXPECT_TRUE(guide->title().isEmpty()) << "the screen sets no title of its own";
}

TEST_F(HospitalGuideTest, FailuresSayNothingAndTheFloorsAreAskedAllTheSame)
{
    // A transport failure for the introduction and an error code for the floors; neither raises an
    // alert or a toast.
    http.fail("100501");
    http.answer("100502", QJsonObject{{"code", 1}, {"messageOut", "无楼层"}});
    HospitalGuideViewController *guide = open();
    ASSERT_TRUE(waitForRequest("100502"));
    flush();
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_FALSE(busy(guide));
    EXPECT_EQ(guide->label("name")->text(), QString());
    EXPECT_EQ(guide->floorTable()->model()->rowCount(), 0);
}

// Floors listed without floor 0, all closed; a header opens its floor, a
// second tap closes it, and several may be open at once.
TEST_F(HospitalGuideTest, FloorsOpenAndCloseByTheirHeaders)
{
    http.answerData("100501", guideIntroAnswer());
    http.answerData("100502", guideFloorsAnswer());
    HospitalGuideViewController *guide = open();
    ASSERT_TRUE(waitForRequest("100502"));
    flush();
    guide->topBtnClick(1002);
    flush();
    EXPECT_EQ(guide->shownPane(), guide->middleView());
    SectionedListModel *model = guide->floorTable()->model();
    ASSERT_EQ(model->sectionCount(), 2);
    EXPECT_EQ(model->headerText(0), QStringLiteral("1F"));
    EXPECT_TRUE(model->isCollapsed(0));
    EXPECT_TRUE(model->isCollapsed(1));
    // rowCount counts headers plus the rows of open sections: 2 headers and 0 rows here, then 2
    // headers and 1 row each, making 4, once both are open.
    EXPECT_EQ(model->rowCount(), 2) << "two headers, no rows";

    tapHeader(guide, 0);
    EXPECT_FALSE(model->isCollapsed(0));
    tapHeader(guide, 1);
    EXPECT_EQ(model->rowCount(), 4) << "both floors open";
    const QModelIndex first = model->indexOf(0, 0);
    // The row holds the raw layer text, still joined by "@@".
    EXPECT_EQ(first.data().toString(), QStringLiteral("挂号@@药房"));
    EXPECT_GT(guide->floorTable()->listView()->visualRect(first).height(), 15);
    EXPECT_EQ(guide->floorTable()->listView()->visualRect(model->indexOf(1, 0)).height(), 0)
        << "an empty floor opens a row of no height";

    tapHeader(guide, 0);
    EXPECT_TRUE(model->isCollapsed(0));
    EXPECT_FALSE(model->isCollapsed(1));
}

// Opened by a tile the booking bar shows on the first two tabs only and
// opens the registration notice; opened by the hospital choice there is none.
TEST_F(HospitalGuideTest, TheBookingBarFollowsTheOpenerAndTheTab)
{
    http.answerData("100501", guideIntroAnswer());
    http.answerData("100502", guideFloorsAnswer());
    HospitalGuideViewController *guide = open();
    flush();
    ASSERT_NE(guide->goRegistratView(), nullptr);
    QWidget *bar = guide->goRegistratView();
    EXPECT_TRUE(bar->isVisible());
    // The bar is pinned to the screen's bottom edge.
    EXPECT_EQ(bar->geometry().bottom(), guide->rect().bottom());
    const struct
    {
        int tag;
        bool barShown;
    } steps[] = {{1003, false}, {1002, true}, {1003, false}, {1001, true}};
    for (const auto &step : steps) {
        guide->topBtnClick(step.tag);
        EXPECT_EQ(bar->isVisible(), step.barShown) << step.tag;
    }
    auto *button = bar->findChild<QPushButton *>(QStringLiteral("goRegistratButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("  挂号"));
    tap(button);
    flush();
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->objectName(), QStringLiteral("RegistrationNoteViewController"));
}

TEST_F(HospitalGuideTest, NoBookingBarWhenTheHospitalChoiceOpenedIt)
{
    HospitalGuideViewController *guide = open(1);
    flush();
    EXPECT_EQ(guide->goRegistratView(), nullptr);
    EXPECT_EQ(guide->findChild<QPushButton *>(QStringLiteral("goRegistratButton")), nullptr);
}

TEST_F(HospitalGuideTest, TheIndicatorMovesUnderTheChosenTab)
{
    HospitalGuideViewController *guide = open(1);
    flush();
    const int third = guide->width() / 3;
    // The indicator is a third of the width and 5 pixels high at y 35. Its x becomes the tab index
    // times that third, and the tests poll for it because it moves over time.
    EXPECT_EQ(guide->moveView()->geometry(), QRect(0, 35, third, 5));
    guide->topBtnClick(1003);
    EXPECT_EQ(guide->shownPane(), guide->rightView());
    ASSERT_TRUE(waitUntil([&] { return guide->moveView()->x() == 2 * third; }));
    // Tapping a tab button has the same effect as calling topBtnClick with its tag.
    tap(guide->tabButton(1002));
    EXPECT_EQ(guide->shownPane(), guide->middleView());
    ASSERT_TRUE(waitUntil([&] { return guide->moveView()->x() == third; }));
}

struct GuideAddressCase
{
    const char *hosUrl;
    bool opens;
};

class GuideAddressTest : public HospitalGuideTest, public ::testing::WithParamInterface<GuideAddressCase>
{
};

// The web address opens when it is one; an empty or non-web text opens nothing.
TEST_P(GuideAddressTest, TheWebAddressOpensOnlyWhenItIsOne)
{
    QList<QUrl> opened;
    // Records each address and reports success, so nothing reaches the system opener.
    UrlOpener::setHandlerForTesting([&](const QUrl &url) {
        opened << url;
        return true;
    });
    QJsonObject answer = guideIntroAnswer();
    answer.insert("hosUrl", GetParam().hosUrl);
    http.answerData("100501", answer);
    HospitalGuideViewController *guide = open(1);
    ASSERT_TRUE(waitForRequest("100502"));
    flush();
    QTest::mouseClick(guide->label("url"), Qt::LeftButton);
    EXPECT_EQ(opened.size(), GetParam().opens ? 1 : 0);
    if (GetParam().opens) {
        EXPECT_EQ(opened.first(), QUrl(QString::fromUtf8(GetParam().hosUrl)));
    }
}

// The empty text and the javascript: and file: schemes each open nothing; only the https address
// opens.
INSTANTIATE_TEST_SUITE_P(Addresses, GuideAddressTest,
                         ::testing::Values(GuideAddressCase{"https://example.org/h", true}, GuideAddressCase{"", false},
                                           GuideAddressCase{"javascript:alert(1)", false},
                                           GuideAddressCase{"file:///etc/passwd", false}));

TEST_F(HospitalGuideTest, AnEmptyFloorListShowsNoPlanAndTheFullScreenPlanClosesOnATap)
{
    http.answerData("100501", guideIntroAnswer());
    http.answerData("100502", QJsonObject{{"floorList", QJsonArray{}}});
    HospitalGuideViewController *guide = open(1);
    ASSERT_TRUE(waitForRequest("100502"));
    flush();
    guide->topBtnClick(1002);
    // With no floors there is no plan address, so tapping the plan creates no full-screen view.
    EXPECT_TRUE(guide->planView()->imageAddress().isEmpty());
    guide->floorImageTap();
    EXPECT_EQ(guide->fullScreenPlan(), nullptr) << "no plan, nothing to enlarge";

    QPixmap plan(40, 20);
    plan.fill(Qt::blue);
    guide->planView()->setImage(plan);
    // A shown picture counts as loaded only from an address; show one directly.
    auto *view = new FloorPlanFullScreenView(plan, &window);
    EXPECT_EQ(view->geometry(), window.rect());
    // The guarded pointer turns null once the tap destroys the view.
    QPointer<FloorPlanFullScreenView> watch(view);
    QTest::mouseClick(view->imageView(), Qt::LeftButton);
    flush();
    EXPECT_TRUE(watch.isNull());
}

} // namespace
