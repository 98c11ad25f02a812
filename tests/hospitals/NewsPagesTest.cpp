/*
 * Tests the bulletin detail screen and the two information-tab screens by scripting answers for
 * requests 100402 and 100401, pushing a screen, waiting for its request and then checking the
 * request arguments, the labels laid out and what reached the fake web page. Each screen is pushed
 * over a plain root, so it sits on a navigation stack as it would in use. Web bodies are read
 * through FakeWebPages::of, which returns the fake page behind a screen's web view, or null when
 * the screen never loaded one. The detail tests cover a good answer, unreadable times, and a
 * failed request followed by a reload; the tab tests cover type lists, empty bodies and an answer
 * that cannot be read.
 */
#include "HospitalsScreenTest.h"

#include "common/SelectableButton.h"
#include "common/TabStrip.h"
#include "core/UserDefaultsUtils.h"
#include "hospitals/BulletinDetailViewController.h"
#include "hospitals/InHospitalizationInfoViewController.h"
#include "hospitals/MedicalServiceViewController.h"
#include "hospitals/models/HospitalsModels.h"
#include "platform/json/AskedRecord.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Fixture that adds a push helper and a FakeWebPages object kept for the length of each test.
class NewsPagesTest : public HospitalsScreenTest
{
protected:
    template <typename T>
    T *push(T *screen)
    {
        // The plain root goes in first so the pushed screen is never the root of the stack.
        showInStack(new ViewController);
        stack->pushViewController(screen, false);
        // Returns the same pointer, so a caller can write auto *info = push(new ...).
        return screen;
    }

    // Lives as long as the fixture; the plain test below makes its own FakeWebPages for each
    // screen in the same way.
    FakeWebPages pages;
};

// One bulletin record with all six keys set, so rows differ only in content; the last test removes
// its title to make it unreadable.
QJsonObject infoBulletin(const QString &content)
{
    return QJsonObject{{"content", content}, {"place", "1"},   {"source", "院办"},
                       {"title", "t"},       {"titleImg", ""}, {"sort", "1"}};
}

// typeName is decoded from UTF-8 because callers pass Chinese literals; typeId is taken as
// Latin-1.
QJsonObject infoType(const char *id, const char *name, const QJsonArray &bulletins)
{
    return QJsonObject{{"typeId", QLatin1String(id)}, {"typeName", QString::fromUtf8(name)}, {"bulletin", bulletins}};
}

// The detail asks by the bulletin's id under titleId and lays the answer out;
// its body is shown with no scripts, no remote loads and no bridge.
TEST_F(NewsPagesTest, BulletinDetailShowsTheAnswer)
{
    // This saved hospital id is what comes back as hosId in the request arguments checked below.
    UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
    const QString body = QStringLiteral("<p>正文</p><script>alert(1)</script>");
    http.answerData("100402", QJsonObject{{"title", "门诊楼启用"},
                                          {"createTime", 1699977599999.0},
                                          {"titleImg", "http://127.0.0.1:1/a.svg"},
                                          {"content", body}});
    auto *detail = new BulletinDetailViewController;
    // Id 0 is sent as the string "0" under titleId, as the argument check shows.
    detail->setBulletinId(0);
    detail->setBulletinTitle(QStringLiteral("门诊楼启用"));
    push(detail);
    // The screen title is fixed and does not follow the bulletin title set above.
    EXPECT_EQ(detail->title(), QStringLiteral("资讯详情"));
    ASSERT_TRUE(waitForRequest("100402"));
    EXPECT_EQ(http.last("100402").args(), (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"titleId", "0"}}));
    flush();
    ASSERT_NE(detail->headline(), nullptr);
    EXPECT_EQ(detail->headline()->text(), QStringLiteral("门诊楼启用"));
    // createTime 1699977599999 is one millisecond before the 1699977600000 used in the next tests,
    // so the two fall on successive days.
    EXPECT_EQ(detail->dateLabel()->text(), QStringLiteral("日期:2023-11-14")) << "the last second of the day";
    // The answer carries no source, so the placeholder text is shown.
    EXPECT_EQ(detail->sourceLabel()->text(), QStringLiteral("来源:未知"));
    EXPECT_EQ(detail->picture()->imageAddress(), QStringLiteral("http://127.0.0.1:1/a.svg"));

    FakeWebPage *page = FakeWebPages::of(detail->webView());
    ASSERT_NE(page, nullptr);
    // The body reaches the page exactly as sent, script tag included; it stays inert only because
    // JavaScript is off.
    EXPECT_EQ(page->htmlLoads(), QStringList{body});
    EXPECT_FALSE(page->settings().javaScriptEnabled);
    EXPECT_FALSE(page->settings().remoteContentAllowed);
    EXPECT_TRUE(page->settings().webImagesAllowed) << "the text's own pictures show";
    EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());

    // The body grows to its measured height, each time a load finishes.
    page->scriptResult = [](const QString &script) {
        return script == QLatin1String("document.body.offsetHeight;") ? QVariant(640) : QVariant();
    };
    page->finishLoad();
    flush();
    // The fake answers 640 only to the height script, and the view ends 15 taller, at 655.
    EXPECT_EQ(detail->webView()->height(), 655);
}

TEST_F(NewsPagesTest, BulletinDetailTextsFromTheAnswer)
{
    // One case: the data of the answer and the source text expected from it.
    struct Row
    {
        QJsonObject data;
        QString shown;
    };
    // The item as its row opened it: named by its title.
    const AskedRecord asked{QStringLiteral("1"), {{QStringLiteral("title"), QStringLiteral("启用")}}};
    // A missing source gives the placeholder, an empty one stays empty, and a number is shown as
    // its digits.
    const Row rows[] = {
        {QJsonObject{{"title", "启用"}, {"source", "院办"}}, "院办"},
        {QJsonObject{{"title", "启用"}, {"source", ""}}, ""},
        {QJsonObject{{"title", "启用"}}, "未知"},
        {QJsonObject{{"title", "启用"}, {"source", 12}}, "12"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(BulletinDetail::from(row.data, asked).value().sourceText(), row.shown);
    // With no createTime the day is empty, not a day counted from time zero.
    EXPECT_EQ(BulletinDetail::from(QJsonObject{{"title", "启用"}}, asked).value().createDay(), QString());
    // A time sent as a string of digits is read in milliseconds, the same as a number.
    EXPECT_EQ(BulletinDetail::from(QJsonObject{{"title", "启用"}, {"createTime", "1699977600000"}}, asked)
                  .value()
                  .createDay(),
              QStringLiteral("2023-11-15"));
}

// An item without a readable time shows no date line, never 1970's; its
// source keeps its place.
TEST_F(NewsPagesTest, ADetailWithoutAReadableTimeShowsNoDate)
{
    // Each case carries a name for SCOPED_TRACE, so a failure says which input broke it.
    const struct
    {
        const char *name;
        QJsonValue createTime; // undefined: not sent
        const char *date;      // empty: no date line
    } cases[] = {
        {"a number", 1699977600000.0, "日期:2023-11-15"},
        {"a text", "1699977600000", "日期:2023-11-15"},
        {"not sent", QJsonValue(QJsonValue::Undefined), ""},
        {"empty", "", ""},
        {"a word", "abc", ""},
        {"free", "免费", ""},
        {"not a number", "NaN", ""},
        {"too large", "1e400", ""},
        {"with a unit", " 7元", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject data{{"title", "院内动态"}, {"source", "院办"}, {"content", "<p>正文</p>"}};
        // An undefined value means the key is absent, so it is left out of the object rather than
        // inserted.
        if (!c.createTime.isUndefined())
            data.insert("createTime", c.createTime);
        // Clearing the script first keeps the previous case's answer from being served to this
        // case's request.
        http.clearScript();
        http.answerData("100402", data);
        // The count taken before the push lets the wait below look for this case's own request,
        // not an earlier one.
        const int asked = http.count("100402");
        auto *detail = new BulletinDetailViewController;
        detail->setBulletinTitle(QStringLiteral("院内动态"));
        push(detail);
        ASSERT_TRUE(waitForRequest("100402", asked + 1));
        flush();
        ASSERT_NE(detail->dateLabel(), nullptr);
        const QString date = QString::fromUtf8(c.date);
        // The date line hides for every unreadable time, including NaN and 1e400, which is beyond
        // the range of a double.
        EXPECT_EQ(detail->dateLabel()->isVisible(), !date.isEmpty());
        if (!date.isEmpty()) {
            EXPECT_EQ(detail->dateLabel()->text(), date);
        }
        // The source line stays visible and unchanged, whatever happens to the date.
        EXPECT_TRUE(detail->sourceLabel()->isVisible());
        EXPECT_EQ(detail->sourceLabel()->text(), QStringLiteral("来源:院办"));
    }
}

// A detail that got no answer shows the failure view under its title, whose
// "重新加载" asks again and lays out the answer.
TEST_F(NewsPagesTest, AFailedDetailShowsTheFailureViewAndReloads)
{
    // The script is served in order: the first request fails and the reload receives the data
    // scripted next.
    http.fail("100402");
    http.answerData("100402", QJsonObject{{"title", "院内动态"}, {"content", "<p>正文</p>"}});
    auto *detail = new BulletinDetailViewController;
    detail->setBulletinTitle(QStringLiteral("院内动态"));
    push(detail);
    ASSERT_TRUE(waitForRequest("100402"));
    flush();
    EXPECT_EQ(detail->headline(), nullptr);
    // After the failure no busy indicator is left and no toast is raised; the failure view alone
    // reports it.
    EXPECT_FALSE(busy(detail));
    EXPECT_TRUE(toasts().isEmpty());
    LoadFailedView *failed = detail->shownLoadFailedView();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->geometry(), detail->rect()) << "it covers the screen";

    tapInWindow(failed->reloadButton());
    // The tap on reload is expected to send a second 100402 request.
    ASSERT_TRUE(waitForRequest("100402", 2));
    flush();
    // A successful reload removes the failure view and lays out the headline.
    EXPECT_EQ(detail->shownLoadFailedView(), nullptr);
    EXPECT_NE(detail->headline(), nullptr);
}

// Both information screens ask once under their own parent type, show the
// first type's first body, and load a tapped type's body from the answer kept.
TEST(InformationTabsTest, ShowTheBodiesOfTheirTypes)
{
    // One kind of screen under test: its factory, the title it should show and the parent typeId
    // it must send.
    struct Screen
    {
        std::function<InformationTabsViewController *()> make;
        QString title;
        QString parentType;
    };
    const Screen screens[] = {
        {[] { return new MedicalServiceViewController; }, QStringLiteral("就医服务"), QStringLiteral("13")},
        {[] { return new InHospitalizationInfoViewController; }, QStringLiteral("住院信息"), QStringLiteral("45")},
    };
    for (const Screen &screen : screens) {
        // A fresh harness for each screen keeps requests, counts and stored values from passing
        // between the two screens.
        ScreenHarness harness;
        HospitalsModels::registerAll();
        FakeWebPages rowPages;
        // Three types: 14 with two bulletins, 15 with none and 16 with one.
        harness.http.answerData(
            "100401",
            QJsonObject{
                {"typeList",
                 QJsonArray{infoType("14", "门诊流程", {infoBulletin("<p>一</p>"), infoBulletin("<p>二</p>")}),
                            infoType("15", "收费标准", {}), infoType("16", "科室指引", {infoBulletin("<p>三</p>")})}}});
        InformationTabsViewController *info = screen.make();
        NavigationController *nav = harness.showInStack(new ViewController);
        nav->pushViewController(info, false);
        ASSERT_TRUE(harness.waitForRequest("100401"));
        EXPECT_EQ(info->title(), screen.title);
        harness.flush();
        EXPECT_EQ(harness.http.last("100401").args(),
                  (QJsonObject{{"sysCode", "5830264"}, {"hosId", ""}, {"typeId", screen.parentType}}));
        ASSERT_EQ(info->topView()->count(), 3);
        // The mark starts under the first tab even though no tab is marked selected.
        EXPECT_EQ(info->topView()->markRect().x(), 5) << "the mark under the first tab";
        EXPECT_FALSE(info->topView()->button(0)->isSelected()) << "no title coloured before a tap";
        EXPECT_FALSE(info->topView()->button(1)->isSelected()) << "no title coloured before a tap";
        FakeWebPage *page = FakeWebPages::of(info->webView());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->settings().javaScriptEnabled);
        EXPECT_FALSE(page->settings().remoteContentAllowed);
        EXPECT_TRUE(page->settings().webImagesAllowed) << "the text's own pictures show";
        EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());

        // Tapping 15 and then 16 loads an empty string for the empty type and then 16's only body;
        // the second body of type 14 is never loaded.
        ScreenHarness::tap(info->topView()->button(1));
        ScreenHarness::tap(info->topView()->button(2));
        harness.flush();
        EXPECT_EQ(FakeWebPages::of(info->webView())->htmlLoads(),
                  (QStringList{QStringLiteral("<p>一</p>"), QString(), QStringLiteral("<p>三</p>")}));
        // currentChoosen holds the typeId of the last tapped type as a number.
        EXPECT_EQ(info->currentChoosen(), 16);
        // Taps read the answer already held, so request 100401 goes out only once.
        EXPECT_EQ(harness.http.count("100401"), 1) << "tabs never ask again";
        EXPECT_TRUE(info->topView()->button(2)->isSelected());
        EXPECT_FALSE(info->topView()->button(0)->isSelected());
    }
}

// A type without a body says "暂无数据" over its blank page, from the first
// load and after a tap through the window; a type with a body hides it.
TEST_F(NewsPagesTest, InformationTabsSayATypeHasNoBody)
{
    // Type 14 has no bulletin, 15 has a real body and 16 has a body of one space.
    http.answerData("100401",
                    QJsonObject{{"typeList", QJsonArray{infoType("14", "门诊流程", {}),
                                                        infoType("15", "收费标准", {infoBulletin("<p>一</p>")}),
                                                        infoType("16", "便民服务", {infoBulletin(" ")})}}});
    auto *info = push(new MedicalServiceViewController);
    ASSERT_TRUE(waitForRequest("100401"));
    flush();
    ASSERT_EQ(info->topView()->count(), 3);
    FakeWebPage *page = FakeWebPages::of(info->webView());
    ASSERT_NE(page, nullptr);
    // The empty label is updated when a load finishes, so each check comes after finishLoad.
    page->finishLoad();
    EXPECT_TRUE(info->emptyLabel()->isVisible()) << "the first type has no bulletin";
    EXPECT_EQ(info->emptyLabel()->text(), QStringLiteral("暂无数据"));

    tapInWindow(info->topView()->button(1));
    page->finishLoad();
    EXPECT_FALSE(info->emptyLabel()->isVisible());
    tapInWindow(info->topView()->button(2));
    page->finishLoad();
    EXPECT_TRUE(info->emptyLabel()->isVisible()) << "a body of blanks shows nothing";
    // The blank body is still handed to the page as it is; only the label treats it as empty.
    EXPECT_EQ(page->htmlLoads(), (QStringList{QString(), QStringLiteral("<p>一</p>"), QStringLiteral(" ")}));
}

TEST_F(NewsPagesTest, InformationTabsWithoutAnAnswerShowNothing)
{
    // A bulletin without its title.
    QJsonObject broken = infoBulletin("<p>x</p>");
    broken.remove("title");
    http.answerData("100401", QJsonObject{{"typeList", QJsonArray{infoType("14", "门诊流程", {broken})}}});
    auto *info = push(new MedicalServiceViewController);
    ASSERT_TRUE(waitForRequest("100401"));
    flush();
    // One unreadable bulletin throws away the whole answer: there are no tabs, no page is made and
    // no model is kept.
    EXPECT_EQ(info->topView()->count(), 0);
    EXPECT_EQ(FakeWebPages::of(info->webView()), nullptr) << "nothing loaded";
    EXPECT_FALSE(info->model().has_value());
}

} // namespace
