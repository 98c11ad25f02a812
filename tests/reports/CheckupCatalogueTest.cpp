/*
 * Drives the checkup-package screens through a ScreenHarness whose fake HTTP client answers by
 * funcode: the notice that gates the catalogue on agreement, the paged and filtered catalogue, the
 * package detail, and the booking form with its pickers and date list. Each test builds a
 * CheckupSetup, which signs a patient in unless told not to, chooses hospital 1001, loads the
 * condition lists and registers the report screens; its destructor empties the condition lists.
 * Answers are scripted before the action that asks for them, and the harness is flushed before the
 * requests' args and the screens' state are checked. The helpers term, package and page build the
 * JSON the fake service returns.
 */
#include "ReportsScreenTest.h"

#include "common/ChooseDocTitleOrHosLevelCollectionViewCell.h"
#include "common/ChooseDocTitleOrHosLevelHeaderView.h"
#include "common/RkDropDownListView.h"
#include "common/SelectableButton.h"
#include "core/ConditionLists.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/json/AskedRecord.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerInputView.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WheelPicker.h"
#include "platform/json/AskedRecord.h"
#include "reports/PhysicalExaminationChooseDateViewController.h"
#include "reports/PhysicalExaminationDetailViewController.h"
#include "reports/PhysicalExaminationInfoViewController.h"
#include "reports/PhysicalExaminationNoteViewController.h"
#include "reports/PhysicalExaminationViewController.h"
#include "reports/ReportsScreens.h"
#include "support/FakeWebPage.h"

#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ReportsTest;

namespace {

// One condition term as ConditionLists::take reads it: a code and the text shown for it.
QJsonObject term(const char *code, const char *meaning)
{
    return QJsonObject{{"code", code}, {"meaning", meaning}};
}

// Four condition lists. Each of the first three starts with an empty-code term, which the
// catalogue sends as "". The price list has none, so its option 0 carries its own code, "0-500".
void setConditions()
{
    ConditionLists::take(
        QJsonArray{QJsonObject{{"code", "COMBO_SEX_TYPE"},
                               {"terms", QJsonArray{term("", "不限"), term("1", "男"), term("2", "女")}}},
                   QJsonObject{{"code", "MARRIAGE_TYPE"},
                               {"terms", QJsonArray{term("", "不限"), term("1", "未婚"), term("2", "已婚")}}},
                   QJsonObject{{"code", "CONCEIVE_TYPE"},
                               {"terms", QJsonArray{term("", "不限"), term("1", "未孕"), term("2", "孕期")}}},
                   QJsonObject{{"code", "PRICERANGE_TYPE"},
                               {"terms", QJsonArray{term("0-500", "500元以下"), term("500-", "500元以上")}}}});
}

// A catalogue entry whose price is the text "88".
QJsonObject package(const QString &code, const QString &name)
{
    return QJsonObject{
        {"packageCode", code}, {"packageName", name}, {"price", "88"}, {"fitPeople", "成人"}, {"introduce", "基础"}};
}

// One answer page of count packages numbered from `from`. For example, page(16, 3, 2) lists P16 to
// P18 with totalPages 2. An undefined totalPages leaves the pager without that key.
QJsonObject page(int from, int count, const QJsonValue &totalPages)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(package(QStringLiteral("P%1").arg(from + i), QStringLiteral("套餐%1").arg(from + i)));
    QJsonObject pager;
    if (!totalPages.isUndefined())
        pager.insert("totalPages", totalPages);
    return QJsonObject{{"packageList", list}, {"pager", pager}};
}

struct CheckupSetup
{
    ScreenHarness h;
    explicit CheckupSetup(bool signedIn = true)
    {
        if (signedIn)
            ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
        ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
        setConditions();
        ReportsScreens::registerAll();
    }
    // ConditionLists::take holds the lists outside any one screen, so they are emptied here to
    // keep one test's lists out of the next.
    ~CheckupSetup() { ConditionLists::take(QJsonArray()); }
};

TEST(CheckupNotice, AgreementGatesTheCatalogue)
{
    CheckupSetup s;
    FakeWebPages pages;
    s.h.http.answerData("10040401", QJsonObject{{"content", "<p>须知</p>"}});
    auto *screen = new PhysicalExaminationNoteViewController;
    screen->setTitle(QStringLiteral("体检套餐"));
    openOverHome(s.h, screen);
    ASSERT_TRUE(s.h.waitForRequest("10040401"));
    s.h.flush();
    // The notice request carries the hospital chosen by CheckupSetup and typeFlag 3.
    EXPECT_EQ(s.h.http.last("10040401").args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"typeFlag", "3"}}));
    FakeWebPage *notice = FakeWebPages::of(screen->webView());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->htmlLoads(), QStringList{"<p>须知</p>"});
    // Service text: no bridge, no scripts, nothing fetched.
    EXPECT_TRUE(notice->settings().scriptFunctions.isEmpty());
    EXPECT_FALSE(notice->settings().javaScriptEnabled);
    EXPECT_FALSE(notice->settings().remoteContentAllowed);

    // An alert is recorded as the app's display name and the message, joined by "|".
    const QString refused = BundleInfo::displayName() + QStringLiteral("|阅读并同意声明后购买套餐");
    ScreenHarness::tap(screen->purchaseButton());
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{refused});
    ScreenHarness::closeAlerts();
    // A second tap on agree turns it off again, so purchase is refused a second time and the
    // notice stays on top.
    ScreenHarness::tap(screen->agreeButton());
    ScreenHarness::tap(screen->agreeButton());
    ScreenHarness::tap(screen->purchaseButton());
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{refused});
    ScreenHarness::closeAlerts();
    EXPECT_EQ(s.h.topScreen(), screen);

    // Page 1 is scripted before the purchase tap because the catalogue it opens asks for page 1 at
    // once.
    s.h.http.answerData("102402", page(1, 1, 1));
    ScreenHarness::tap(screen->agreeButton());
    ScreenHarness::tap(screen->purchaseButton());
    s.h.flush();
    ASSERT_TRUE(s.h.top<PhysicalExaminationViewController>());
    s.h.stack()->popViewControllerAnimated(false);
    s.h.flush();
    // Agreement survives a trip into the catalogue and back.
    EXPECT_TRUE(screen->isAgree());
}

// Lists the currentPage arg of every 102402 request in the order sent, so paging and retries can
// be checked.
QStringList pagesAsked(const ScreenHarness &h)
{
    QStringList out;
    for (const FakeHttpClient::Request &request : h.http.requests())
        if (request.funcode == "102402")
            out << request.args().value("currentPage").toString();
    return out;
}

TEST(CheckupCatalogue, FirstRequestPagingAndItsEnd)
{
    CheckupSetup s;
    s.h.http.answerData("102401", QJsonObject{{"packageTypeList", QJsonArray{}}});
    // The table asks for the next page itself while its end is in view.
    s.h.http.answerData("102402", page(1, 15, 2));
    // Page 2 holds three packages, so both pages make 15 + 3 = 18 rows.
    s.h.http.answerData("102402", page(16, 3, 2));
    auto *screen = new PhysicalExaminationViewController;
    openOverHome(s.h, screen);
    s.h.checkModel(screen->phyExamTableview());
    ASSERT_TRUE(s.h.waitForRequest("102402"));
    // The screen is busy while page 1 is awaited.
    EXPECT_TRUE(ScreenHarness::busy(screen));
    // The first page goes out with every filter empty and 15 rows to a page.
    EXPECT_EQ(s.h.http.last("102402").args(), (QJsonObject{{"sysCode", "5830264"},
                                                           {"hosId", "1001"},
                                                           {"sex", ""},
                                                           {"marriage", ""},
                                                           {"pregnant", ""},
                                                           {"priceRange", ""},
                                                           {"packageName", ""},
                                                           {"packageType", ""},
                                                           {"currentPage", "1"},
                                                           {"pageSize", "15"}}));
    s.h.flush();
    EXPECT_EQ(screen->title(), "体检套餐列表");
    EXPECT_EQ(s.h.http.last("102401").args(), (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}}));
    // Option 0 looks chosen in every section although nothing is sent for it.
    for (int section = 0; section < 4; ++section)
        EXPECT_TRUE(screen->gridItems(section).first()->isSelected()) << section;
    // With totalPages 2 and one page loaded, loadData asks for page 2. After it, hasMore is false.
    screen->loadData();
    s.h.flush();
    EXPECT_EQ(pagesAsked(s.h), (QStringList{"1", "2"}));
    EXPECT_EQ(screen->phyExamList().size(), 18);
    EXPECT_FALSE(screen->phyExamTableview()->hasMore());
    EXPECT_FALSE(ScreenHarness::busy(screen));

    // Past the last page nothing is sent and load-more ends.
    screen->phyExamTableview()->beginLoadingMore();
    // Both pages are loaded, so loadData sends nothing, yet it still has to end the load-more
    // started above.
    screen->loadData();
    s.h.flush();
    EXPECT_EQ(pagesAsked(s.h).size(), 2);
    EXPECT_FALSE(screen->phyExamTableview()->isLoadingMore());
}

// A pager whose totalPages is 0 counts as one page, so after page 1 loadData asks for nothing
// more.
TEST(CheckupCatalogue, NoPageCountIsOnePage)
{
    CheckupSetup s;
    s.h.http.answerData("102402", QJsonObject{{"packageList", QJsonArray{package("P1", "甲")}},
                                              {"pager", QJsonObject{{"totalPages", 0}}}});
    auto *screen = new PhysicalExaminationViewController;
    openOverHome(s.h, screen);
    s.h.checkModel(screen->phyExamTableview());
    s.h.flush();
    screen->loadData();
    s.h.flush();
    EXPECT_EQ(pagesAsked(s.h), QStringList{"1"});
}

TEST(CheckupCatalogue, FailedPageAlertsEndsLoadMoreAndIsAskedAgain)
{
    CheckupSetup s;
    s.h.http.answerData("102402", page(1, 15, 3));
    // The second 102402 answer carries code 5 and a messageOut. The screen alerts that message
    // under the display name and ends load-more.
    s.h.http.answer("102402", QJsonObject{{"code", 5}, {"messageOut", "服务繁忙"}});
    auto *screen = new PhysicalExaminationViewController;
    openOverHome(s.h, screen);
    s.h.checkModel(screen->phyExamTableview());
    s.h.flush();
    screen->phyExamTableview()->beginLoadingMore();
    screen->loadData();
    s.h.flush();
    EXPECT_FALSE(screen->phyExamTableview()->isLoadingMore());
    EXPECT_FALSE(ScreenHarness::busy(screen));
    ASSERT_FALSE(ScreenHarness::alerts().isEmpty());
    EXPECT_EQ(ScreenHarness::alerts().first(), BundleInfo::displayName() + QStringLiteral("|服务繁忙"));
    ScreenHarness::closeAlerts();
    // A failed page adds no rows; the 15 of page 1 stay.
    EXPECT_EQ(screen->phyExamList().size(), 15);
    // The scripted answers are replaced by a good page 2, while the requests already made are
    // kept, as the pagesAsked check below relies on.
    s.h.http.clearScript();
    s.h.http.answerData("102402", page(16, 15, 3));
    screen->loadData();
    s.h.flush();
    const QStringList asked = pagesAsked(s.h);
    ASSERT_GE(asked.size(), 3);
    // The page that failed is asked for again rather than skipped: 1, 2, 2.
    EXPECT_EQ(asked.mid(0, 3), (QStringList{"1", "2", "2"})); // the failed page is asked again
}

TEST(CheckupCatalogue, SubCategoryAndConfirmedFiltersRestartAtPageOne)
{
    CheckupSetup s;
    const QJsonArray categories{
        QJsonObject{{"packageTypeName", "常规"},
                    {"childList", QJsonArray{QJsonObject{{"childName", "入职"}, {"childCode", "A1"}}}}},
        QJsonObject{{"packageTypeName", "专项"},
                    {"childList", QJsonArray{QJsonObject{{"childName", "心脑"}, {"childCode", "B1"}},
                                             QJsonObject{{"childName", "肿瘤"}, {"childCode", "B2"}}}}}};
    s.h.http.answerData("102401", QJsonObject{{"packageTypeList", categories}});
    s.h.http.answerData("102402", page(1, 15, 1));
    auto *screen = new PhysicalExaminationViewController;
    openOverHome(s.h, screen);
    s.h.checkModel(screen->phyExamTableview());
    s.h.flush();
    // Before any choice the right-hand table shows the children of the first category.
    EXPECT_EQ(ScreenHarness::rows(screen->tableView2()), QStringList{"入职"});

    // A category only changes the right-hand table.
    screen->listView()->Click(screen->listView()->btn1());
    EXPECT_TRUE(screen->viewCategory()->isVisible());
    // Choosing the second category only fills the right-hand table with its two children; no page
    // is asked for.
    ScreenHarness::tapRow(screen->tableView1(), 0, 1);
    s.h.flush();
    EXPECT_EQ(ScreenHarness::rows(screen->tableView2()), (QStringList{"心脑", "肿瘤"}));
    EXPECT_EQ(s.h.http.count("102402"), 1);

    s.h.http.clearScript();
    s.h.http.answerData("102402", page(100, 2, 1));
    // Choosing B2 closes the panel and empties the list before the answer comes. Page 1 is then
    // asked for with packageType B2.
    ScreenHarness::tapRow(screen->tableView2(), 0, 1);
    EXPECT_FALSE(screen->viewCategory()->isVisible());
    EXPECT_TRUE(screen->phyExamList().isEmpty()); // emptied before the answer
    s.h.flush();
    EXPECT_EQ(s.h.http.last("102402").args().value("packageType"), "B2");
    EXPECT_EQ(s.h.http.last("102402").args().value("currentPage"), "1");
    EXPECT_EQ(screen->phyExamList().size(), 2);

    // Choices not confirmed are dropped; confirmed ones are sent, option 0 with its own code.
    screen->listView()->Click(screen->listView()->btn2());
    // The third option of section 0 has code "2", and the section header shows its text at once.
    ScreenHarness::tap(screen->gridItems(0).at(2));
    EXPECT_EQ(screen->gridHeader(0)->lblSelectTitle()->text(), "女");
    // Cancel drops the choice: option 0 is selected again and the query keeps sex "".
    ScreenHarness::tap(screen->cancelButton());
    EXPECT_FALSE(screen->viewCondition()->isVisible());
    EXPECT_TRUE(screen->gridItems(0).at(0)->isSelected());
    EXPECT_EQ(screen->query().value("sex"), "");

    screen->listView()->Click(screen->listView()->btn2());
    ScreenHarness::tap(screen->gridItems(1).at(2));
    // Option 1 of the price section carries the code "500-".
    ScreenHarness::tap(screen->gridItems(3).at(1));
    s.h.http.clearScript();
    s.h.http.answerData("102402", page(200, 1, 0));
    ScreenHarness::tap(screen->sureButton());
    s.h.flush();
    const QJsonObject args = s.h.http.last("102402").args();
    // Sex stays "" because its choice was cancelled, and pregnant "" because it was never touched.
    // The category B2 is kept across the filter change, and paging restarts at 1.
    EXPECT_EQ(args.value("sex"), "");
    EXPECT_EQ(args.value("marriage"), "2");
    EXPECT_EQ(args.value("pregnant"), "");
    EXPECT_EQ(args.value("priceRange"), "500-");
    EXPECT_EQ(args.value("packageType"), "B2");
    EXPECT_EQ(args.value("currentPage"), "1");
    // Reopening shows the applied filters.
    screen->listView()->Click(screen->listView()->btn2());
    EXPECT_TRUE(screen->gridItems(1).at(2)->isSelected());
    EXPECT_TRUE(screen->gridItems(3).at(1)->isSelected());
}

// An open panel dims the list below it; a tap on the dimmed list opens no
// package and closes the panel as its button does.
TEST(CheckupCatalogue, AnOpenPanelDimsTheListAndATapThereClosesIt)
{
    // Runs once for each panel: btn1 opens the categories, btn2 the filters.
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button == 0 ? "categories" : "filters");
        CheckupSetup s;
        const QJsonArray categories{
            QJsonObject{{"packageTypeName", "常规"},
                        {"childList", QJsonArray{QJsonObject{{"childName", "入职"}, {"childCode", "A1"}}}}}};
        s.h.http.answerData("102401", QJsonObject{{"packageTypeList", categories}});
        s.h.http.answerData("102402", page(1, 15, 1));
        auto *screen = new PhysicalExaminationViewController;
        NavigationController *nav = openOverHome(s.h, screen);
        s.h.flush();
        QWidget *window = screen->window();
        SelectableButton *bar = button == 0 ? screen->listView()->btn1() : screen->listView()->btn2();
        QWidget *panel = button == 0 ? screen->viewCategory() : screen->viewCondition();

        ScreenHarness::tapInWindow(bar);
        ASSERT_TRUE(panel->isVisible());
        // The test point lies 40 pixels below the panel, so the panel must end early enough to
        // leave that point on the screen.
        ASSERT_LT(panel->geometry().bottom() + 40, screen->height()) << "the panel leaves some list below it";
        // A point of the list below where the panel ends.
        const QPoint below = screen->mapTo(window, QPoint(screen->width() / 2, panel->geometry().bottom() + 40));
        // The colour is taken while the panel is open. The widget at that point is no part of the
        // table, so something above the list takes the tap there.
        const QColor dimmed = window->grab().toImage().pixelColor(below);
        EXPECT_FALSE(screen->phyExamTableview()->isAncestorOf(window->childAt(below)));

        // A real click through the window reaches whichever widget lies on top at that point, not
        // the table directly.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, below);
        s.h.flush();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(bar->isSelected());
        EXPECT_EQ(nav->topViewController(), screen) << "no package opened";
        EXPECT_EQ(s.h.http.count("102402"), 1) << "nothing asked again";
        const QColor undimmed = window->grab().toImage().pixelColor(below);
        // The point must grow lighter by more than 30 once the panel closes. For example, 120
        // dimmed against 200 undimmed passes, and 180 against 200 fails.
        EXPECT_LT(dimmed.lightness(), undimmed.lightness() - 30);
    }
}

TEST(CheckupPackageDetail, ShowsThePackageAndOpensTheBookingForm)
{
    CheckupSetup s;
    const QJsonObject detail{
        {"packageCode", "P1"},
        {"packageName", "入职套餐"},
        {"price", 88},
        {"fitPeople", "成人"},
        {"introduce", "基础项目"},
        {"notice", "空腹"},
        {"afterSaleService", "电话"},
        {"itemList", QJsonArray{QJsonObject{{"num", 1}, {"itemName", "血常规"}, {"clinical", "贫血"}},
                                QJsonObject{{"num", 2}, {"itemName", "肝功能"}, {"clinical", "肝病"}}}}};
    s.h.http.answerData("102403", detail);
    auto *screen = new PhysicalExaminationDetailViewController;
    screen->setPackageCode("P1");
    openOverHome(s.h, screen);
    s.h.flush();
    EXPECT_EQ(screen->title(), "体检套餐");
    EXPECT_EQ(s.h.http.last("102403").args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"packageCode", "P1"}}));
    // A numeric price of 88 is shown with two decimals.
    EXPECT_EQ(screen->lblPrice()->text(), "88.00");
    EXPECT_EQ(screen->lblNotice()->text(), "空腹");
    // Each item row shows its num.
    EXPECT_EQ(ScreenHarness::rows(screen->tableview()), (QStringList{"1", "2"}));

    ScreenHarness::tap(screen->buyButton());
    s.h.flush();
    auto *form = s.h.top<PhysicalExaminationInfoViewController>();
    ASSERT_TRUE(form);
    // The form receives the same record that CheckupPackageDetail::from reads from this answer for
    // the asked code P1.
    EXPECT_EQ(form->dicDetail(), CheckupPackageDetail::from(detail, AskedRecord{QStringLiteral("P1")}));
}

TEST(CheckupPackageDetail, PageScrollsAsOneWithEveryItemRowShown)
{
    CheckupSetup s;
    QJsonArray items;
    for (int i = 1; i <= 14; ++i)
        items.append(QJsonObject{{"num", i}, {"itemName", QStringLiteral("项目%1").arg(i)}, {"clinical", "筛查"}});
    s.h.http.answerData("102403", QJsonObject{{"packageCode", "P1"},
                                              {"packageName", "全面套餐"},
                                              {"price", 880},
                                              {"notice", "空腹"},
                                              {"afterSaleService", "电话"},
                                              {"itemList", items}});
    auto *screen = new PhysicalExaminationDetailViewController;
    screen->setPackageCode("P1");
    openOverHome(s.h, screen);
    s.h.flush();
    QListView *list = screen->tableview()->listView();
    // The table is as tall as its rows and never scrolls on its own.
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
    // Row 13 is the 14th and last row, so a viewport reaching its bottom draws every row with no
    // inner scrolling.
    EXPECT_GE(list->viewport()->height(), screen->tableview()->rowRect(0, 13).bottom());
    // The page scrolls instead, down to the notes under the table.
    QScrollArea *page = ScrollContent::areaOf(screen->tableview());
    ASSERT_TRUE(page);
    EXPECT_GT(page->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(page->widget()->isAncestorOf(screen->lblNotice()));
    EXPECT_TRUE(page->widget()->isAncestorOf(screen->lblPackageName()));
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    const QPoint noticeInPage = screen->lblNotice()->mapTo(page->viewport(), QPoint(0, 0));
    // With the page scrolled to its end, the notes under the table come into view.
    EXPECT_TRUE(page->viewport()->rect().contains(noticeInPage));
}

// A package without its price is none the patient may buy: the failure view
// covers it, never a price of 0.00, and 立即购买 opens nothing.
TEST(CheckupPackageDetail, MissingPriceShowsNoneAndBuysNothing)
{
    CheckupSetup s;
    // The answer has no price at all.
    s.h.http.answerData("102403", QJsonObject{{"packageCode", "P1"}, {"packageName", "X"}});
    auto *screen = new PhysicalExaminationDetailViewController;
    screen->setPackageCode("P1");
    openOverHome(s.h, screen);
    s.h.flush();
    EXPECT_NE(screen->shownLoadFailedView(), nullptr);
    EXPECT_EQ(screen->lblPrice()->text(), "");
    EXPECT_TRUE(ScreenHarness::rows(screen->tableview()).isEmpty());
    // The tap goes through the window, so the failure view that covers the button is what receives
    // it, and no form opens.
    ScreenHarness::tapInWindow(screen->buyButton());
    s.h.flush();
    EXPECT_EQ(s.h.top<PhysicalExaminationInfoViewController>(), nullptr);
}

// Opens the booking form on a detail whose price is the text "88". value() requires from() to
// accept this answer.
PhysicalExaminationInfoViewController *openForm(CheckupSetup &s)
{
    auto *form = new PhysicalExaminationInfoViewController;
    form->setDicDetail(
        CheckupPackageDetail::from(
            QJsonObject{{"packageCode", "P1"}, {"packageName", "入职套餐"}, {"price", "88"}, {"notice", "空腹"}},
            AskedRecord{QStringLiteral("P1")})
            .value());
    openOverHome(s.h, form);
    s.h.flush();
    return form;
}

// Focusing the field opens the picker. Row `row` of component 0 is selected, and then done keeps
// it while cancel drops it.
void pick(PickerInputView *input, WheelPicker *picker, int row, bool confirm)
{
    input->field()->setFocus();
    picker->selectRow(0, row);
    ScreenHarness::tap(confirm ? input->doneButton() : input->cancelButton());
}

TEST(CheckupBookingForm, MessagesInOrderThenTheOrder)
{
    CheckupSetup s;
    // The saved phone is the one the form shows.
    UserDefaultsUtils::saveWithDic(QJsonObject{{"userPhone", "13800138000"}});
    auto *form = openForm(s);
    EXPECT_EQ(form->title(), "体检套餐订单");
    EXPECT_EQ(form->lblPrice()->text(), "88.00元");
    EXPECT_EQ(form->lblSex()->text(), "男");
    EXPECT_EQ(form->lblMobile()->text(), "13800138000");
    // The empty-code term is not offered.
    EXPECT_EQ(form->pickerViewMarried()->rows(0), (QStringList{"未婚", "已婚"}));

    // Each submit stops at the first missing choice, in the order marriage, pregnancy, date, and
    // sends no order.
    ScreenHarness::tap(form->submitButton());
    // With the empty-code term left out, row 1 is 已婚, code "2".
    pick(form->marriedInput(), form->pickerViewMarried(), 1, true);
    ScreenHarness::tap(form->submitButton());
    // Row 0 of the pregnancy list is 未孕, code "1".
    pick(form->pregnantInput(), form->pickerViewPregnant(), 0, true);
    ScreenHarness::tap(form->submitButton());
    EXPECT_EQ(s.h.toasts(), (QStringList{"请选择婚姻状态", "请选择怀孕状态", "请选择预约体检时间"}));
    EXPECT_EQ(s.h.http.count("102404"), 0);

    // The date list: a tapped date fills the field and closes the list.
    s.h.http.answerData(
        "102412", QJsonObject{{"schemeList", QJsonArray{QJsonObject{{"schDate", "20261220"}, {"ampmName", "上午"}}}}});
    form->chooseDate();
    s.h.flush();
    auto *dates = s.h.top<PhysicalExaminationChooseDateViewController>();
    ASSERT_TRUE(dates);
    EXPECT_EQ(s.h.http.last("102412").args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"packageCode", "P1"}}));
    // Choosing the first date returns to the form, which shows schDate 20261220 as 2026/12/20
    // followed by its half-day.
    ScreenHarness::tapRow(dates->tableview(), 0, 0);
    s.h.flush();
    EXPECT_EQ(s.h.topScreen(), form);
    EXPECT_EQ(form->textOrderTime()->text(), "2026/12/20 上午");

    // A picker scrolled and cancelled changes nothing that is sent.
    pick(form->marriedInput(), form->pickerViewMarried(), 0, false);
    EXPECT_EQ(form->textFieldMarried()->text(), "已婚");

    ScreenHarness::registerFakeScreen("PhysicalExaminationOrdersDetailViewController", {"platCheckupId"});
    s.h.http.answerData("102404", QJsonObject{{"platCheckupId", "C900"}});
    ScreenHarness::tap(form->submitButton());
    s.h.flush();
    // The birthday 19900101 is digits 7 to 14 of the card number. The chosen codes go out as
    // marriage 2 and pregnant 1, and the fields this form does not fill go out as "".
    EXPECT_EQ(s.h.http.last("102404").args(), (QJsonObject{{"sysCode", "5830264"},
                                                           {"hosId", "1001"},
                                                           {"psnId", "P001"},
                                                           {"patName", "张三"},
                                                           {"sex", "1"},
                                                           {"cardId", "110101199001011234"},
                                                           {"birthday", "19900101"},
                                                           {"packageCode", "P1"},
                                                           {"packageName", "入职套餐"},
                                                           {"price", "88"},
                                                           {"marriage", "2"},
                                                           {"pregnant", "1"},
                                                           {"resDate", "20261220"},
                                                           {"source", "1"},
                                                           {"disNo", ""},
                                                           {"timePoint", ""},
                                                           {"schemeId", ""},
                                                           {"orderTime", ""},
                                                           {"ampm", ""},
                                                           {"totalFee", ""},
                                                           {"categor", ""}}));
    ASSERT_TRUE(s.h.topScreen());
    EXPECT_EQ(s.h.topScreen()->property("platCheckupId").toString(), "C900");
}

// The date field tapped through the dim of the marital-status picker opens
// the date list, and the picker does not stay over it.
TEST(CheckupBookingForm, APickerLeftOpenClosesWhenTheDateListOpens)
{
    CheckupSetup s;
    auto *form = openForm(s);
    // The marriage picker opens with a dim cover over the form.
    ScreenHarness::tapInWindow(form->textFieldMarried());
    ASSERT_TRUE(form->marriedInput()->isVisible());
    s.h.http.answerData(
        "102412", QJsonObject{{"schemeList", QJsonArray{QJsonObject{{"schDate", "20261220"}, {"ampmName", "上午"}}}}});
    // The date field is tapped through that cover.
    ScreenHarness::tapInWindow(form->textOrderTime());
    s.h.flush();
    ASSERT_TRUE(s.h.top<PhysicalExaminationChooseDateViewController>());
    EXPECT_FALSE(form->marriedInput()->isVisible());
    EXPECT_FALSE(form->marriedInput()->dimmedCover()->isVisible());
    // Closing the picker counts as a cancel, so the marriage field stays empty.
    EXPECT_EQ(form->textFieldMarried()->text(), QString()) << "closed as a cancel";
}

// A package code the service sends as a JSON number travels with every digit
// from the catalogue to the booking, and so does the order id it answers.
TEST(CheckupBookingForm, ALongPackageCodeSentAsANumberTravelsWhole)
{
    CheckupSetup s;
    // 20161212000000123 is above 2^53, about 9.007e15, so a read through a double would change its
    // last digits.
    constexpr qint64 kCode = 20161212000000123;
    QJsonObject listed = package(QString(), QStringLiteral("入职套餐"));
    listed.insert("packageCode", kCode);
    s.h.http.answerData("102401", QJsonObject{{"packageTypeList", QJsonArray{}}});
    s.h.http.answerData("102402",
                        QJsonObject{{"packageList", QJsonArray{listed}}, {"pager", QJsonObject{{"totalPages", 1}}}});
    auto *catalogue = new PhysicalExaminationViewController;
    openOverHome(s.h, catalogue);
    s.h.flush();
    s.h.http.answerData("102403", QJsonObject{{"packageCode", kCode}, {"packageName", "入职套餐"}, {"price", 88}});
    ScreenHarness::tapRow(catalogue->phyExamTableview(), 0, 0);
    s.h.flush();
    // The detail request carries the code as a text with every digit.
    EXPECT_EQ(s.h.http.last("102403").args().value("packageCode"), QJsonValue("20161212000000123"));
    auto *detail = s.h.top<PhysicalExaminationDetailViewController>();
    ASSERT_TRUE(detail);
    ScreenHarness::tap(detail->buyButton());
    s.h.flush();
    auto *form = s.h.top<PhysicalExaminationInfoViewController>();
    ASSERT_TRUE(form);
    s.h.http.answerData("102412", QJsonObject{{"schemeList", QJsonArray{}}});
    form->chooseDate();
    s.h.flush();
    EXPECT_EQ(s.h.http.last("102412").args().value("packageCode"), QJsonValue("20161212000000123"));
    // Pops the date list to return to the form.
    s.h.topScreen()->navigationController()->popViewControllerAnimated(false);
    s.h.flush();

    pick(form->marriedInput(), form->pickerViewMarried(), 0, true);
    pick(form->pregnantInput(), form->pickerViewPregnant(), 0, true);
    // Calls the date list's callback directly with a chosen day.
    form->physicalExaminationChooseDateViewControllerChooseDate(CheckupSchedule{"20261220", "上午"});
    ScreenHarness::registerFakeScreen("PhysicalExaminationOrdersDetailViewController", {"platCheckupId"});
    s.h.http.answerData("102404", QJsonObject{{"platCheckupId", qint64(20261220000000456)}});
    ScreenHarness::tap(form->submitButton());
    s.h.flush();
    // The order itself sends the code as the JSON number it came in, not as the text used at 730
    // and 740.
    EXPECT_EQ(s.h.http.last("102404").args().value("packageCode"), QJsonValue(kCode)) << "sent on as it came";
    ASSERT_TRUE(s.h.topScreen());
    // The order id answered as a 17-digit number reaches the detail screen with every digit.
    EXPECT_EQ(s.h.topScreen()->property("platCheckupId").toString(), "20261220000000456");
}

TEST(CheckupBookingForm, UnreadableIdNumberSendsNothing)
{
    CheckupSetup s;
    // A 10-character id card cannot be read, so the form shows no sex and refuses to book.
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("1101011990"));
    auto *form = openForm(s);
    EXPECT_EQ(form->lblSex()->text(), "");
    pick(form->marriedInput(), form->pickerViewMarried(), 0, true);
    pick(form->pregnantInput(), form->pickerViewPregnant(), 0, true);
    form->physicalExaminationChooseDateViewControllerChooseDate(CheckupSchedule{"20261220", "上午"});
    ScreenHarness::tap(form->submitButton());
    s.h.flush();
    EXPECT_EQ(s.h.toasts(), QStringList{"身份证号码有误，无法预约体检"});
    EXPECT_EQ(s.h.http.count("102404"), 0);
}

// Signed out the order cannot be sent: the form says so and offers the
// sign-in; the choices stay, and once signed in the person's order goes out.
TEST(CheckupBookingForm, SignedOutTheFormAsksForTheSignIn)
{
    // CheckupSetup(false) leaves the patient signed out.
    CheckupSetup s(false);
    ScreenHarness::registerFakeScreen(QStringLiteral("NewLoginViewController"));
    auto *form = openForm(s);
    EXPECT_EQ(form->lblName()->text(), QString());
    pick(form->marriedInput(), form->pickerViewMarried(), 1, true);
    pick(form->pregnantInput(), form->pickerViewPregnant(), 0, true);
    form->physicalExaminationChooseDateViewControllerChooseDate(CheckupSchedule{"20261220", "上午"});
    // An alert with buttons is recorded as the title, the message and the comma-joined button
    // titles, separated by "|".
    const QString asked = BundleInfo::displayName() + QStringLiteral("|您尚未登录，是否登录？|取消,确认");

    ScreenHarness::tapInWindow(form->submitButton());
    s.h.flush();
    EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList{asked});
    // Button 0, 取消, closes the alert without presenting the sign-in.
    ScreenHarness::closeAlerts(0);
    s.h.flush();
    EXPECT_FALSE(s.h.presentedRoot());

    ScreenHarness::tapInWindow(form->submitButton());
    s.h.flush();
    EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList{asked});
    ScreenHarness::closeAlerts(1);
    s.h.flush();
    ASSERT_TRUE(s.h.presentedRoot());
    EXPECT_EQ(s.h.presentedRoot()->objectName(), QStringLiteral("NewLoginViewController"));
    EXPECT_EQ(s.h.http.count("102404"), 0) << "nothing is sent for nobody";

    // Signed in there: back on the form with the person shown and the choices kept.
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    // Dismissing the sign-in returns to the form, which then shows the person signed in meanwhile
    // and keeps the choices made before.
    form->navigationController()->dismissViewControllerAnimated(false);
    s.h.flush();
    EXPECT_EQ(form->lblName()->text(), QStringLiteral("张三"));
    EXPECT_EQ(form->textFieldMarried()->text(), QStringLiteral("已婚"));
    ScreenHarness::registerFakeScreen("PhysicalExaminationOrdersDetailViewController", {"platCheckupId"});
    s.h.http.answerData("102404", QJsonObject{{"platCheckupId", "C900"}});
    ScreenHarness::tapInWindow(form->submitButton());
    s.h.flush();
    ASSERT_EQ(s.h.http.count("102404"), 1);
    EXPECT_EQ(s.h.http.last("102404").args().value("psnId"), QJsonValue("P001"));
    EXPECT_EQ(s.h.http.last("102404").args().value("marriage"), QJsonValue("2"));
}

// choosableTerms drops only the first term with an empty code. From 甲, an empty-code 乙, 丙 and an
// empty-code 丁, it keeps 甲, 丙 and 丁.
TEST(CheckupBookingForm, OnlyTheFirstEmptyCodeTermIsRemoved)
{
    const QList<ConditionTerm> list{{"1", "甲"}, {"", "乙"}, {"2", "丙"}, {"", "丁"}};
    QStringList meanings;
    for (const ConditionTerm &t : PhysicalExaminationInfoViewController::choosableTerms(list))
        meanings << t.meaning;
    EXPECT_EQ(meanings, (QStringList{"甲", "丙", "丁"}));
}

} // namespace
