/*
 * Drives the "我" tab, MeBarViewController, inside a navigation stack against a scripted HTTP fake.
 * It checks which item rows appear for the hospital parameters stored in user defaults and what
 * each row opens. It checks how the person is fetched with 100203 each time the tab appears, and
 * how the contact pop-up dials numbers. The fixture records every address handed to UrlOpener in
 * dialled and registers screens by name, so taps can be checked by class name.
 * ContactServiceView::telAddress is tested on its own as a pure rule.
 */
#include "HospitalsScreenTest.h"

#include "accounts/AccountSetViewController.h"
#include "accounts/NewLoginViewController.h"
#include "core/UserDefaultsUtils.h"
#include "hospitals/ContactServiceView.h"
#include "hospitals/MeBarViewController.h"
#include "hospitals/models/MeItemList.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/UrlOpener.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

namespace {

// An empty hosId marks the default entry. Once a hospital is chosen, its own entry overrides the
// default and other hospitals' entries are ignored, as ChosenHospitalOwnRows shows.
QJsonObject param(const char *hosId, const char *code, const char *value)
{
    return QJsonObject{
        {"hosId", QLatin1String(hosId)}, {"paramCode", QLatin1String(code)}, {"paramValue", QString::fromUtf8(value)}};
}

class MeBarTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        // These screens are opened by class name, so a tap on share, more or feedback produces a
        // screen whose objectName is that name.
        for (const char *name : {"ShareViewController", "MoreViewController", "FeedBackViewController"})
            registerFakeScreen(QLatin1String(name));
        // Tel and web addresses are recorded here instead of being opened; returning true reports
        // them as handled.
        UrlOpener::setHandlerForTesting([this](const QUrl &url) {
            dialled << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        UrlOpener::setHandlerForTesting({});
        HospitalsScreenTest::TearDown();
    }

    MeBarViewController *start()
    {
        me = new MeBarViewController;
        showInStack(me);
        flush();
        return me;
    }
    QString rowText(int section, int row) const
    {
        return me->tableView()->model()->indexOf(section, row).data().toString();
    }
    void tapItem(const QString &title)
    {
        // Items are found by title, because the parameters change which items show and so the row
        // an item sits on.
        const int row = int(me->itemsArray().indexOf(title));
        ASSERT_GE(row, 0) << title.toStdString();
        tapRow(me->tableView(), MeBarViewController::ItemSection, row);
        flush();
    }
    // Stand-ins carry the name they were created under.
    static QString className(const ViewController *vc)
    {
        // A screen registered by name is a plain ViewController, so its objectName is returned in
        // place of "ViewController".
        const QString real = QLatin1String(vc->metaObject()->className());
        return real == QLatin1String("ViewController") ? vc->objectName() : real;
    }
    // The sign-in screen is presented modally rather than pushed, so it is looked up among
    // presented screens.
    NewLoginViewController *login() const { return qobject_cast<NewLoginViewController *>(presentedRoot()); }

    QStringList dialled;
    QPointer<MeBarViewController> me;
};

// One parameter set: the stored rows and the chosen hospital go in; the expected item titles and
// the contact pop-up's shape come out.
struct MeItemsCase
{
    const char *name;
    QJsonArray parameters;
    const char *chosenHospital; // nullptr: none chosen
    QStringList items;
    int popUpHeight; // 0: no contact row
    // Whether the hospital caption and the company caption in the pop-up carry text.
    bool hospitalCaption;
    bool companyCaption;
};

class MeItemsTest : public MeBarTest, public ::testing::WithParamInterface<MeItemsCase>
{
};

} // namespace

TEST_P(MeItemsTest, RowsFollowTheParametersOfTheHospitalChosenAtLoad)
{
    const MeItemsCase &c = GetParam();
    // Both values are saved before start, because the controller reads them when it loads.
    UserDefaultsUtils::saveValue(c.parameters, QStringLiteral("HosConfigure"));
    if (c.chosenHospital)
        UserDefaultsUtils::saveValue(QLatin1String(c.chosenHospital), QStringLiteral("selectHosId"));
    start();

    EXPECT_EQ(me->itemsArray(), c.items);
    EXPECT_EQ(me->itemsImageArray().size(), c.items.size());
    TableView *table = me->tableView();
    // Three sections: the person row, the items, then 帐号设置 and 更多.
    ASSERT_EQ(table->model()->sectionCount(), 3);
    EXPECT_EQ(table->model()->rowsInSection(0), 1);
    for (int row = 0; row < c.items.size(); ++row)
        EXPECT_EQ(rowText(1, row), c.items.at(row));
    EXPECT_EQ(rowText(2, 0), QStringLiteral("帐号设置"));
    EXPECT_EQ(rowText(2, 1), QStringLiteral("更多"));
    // The person row is 90 high and item rows are 44; the first two headers are 15 and 10.
    EXPECT_EQ(table->rowRect(0, 0).height(), 90);
    EXPECT_EQ(table->rowRect(1, 0).height(), 44);
    EXPECT_EQ(table->headerRect(0).height(), 15);
    EXPECT_EQ(table->headerRect(1).height(), 10);

    // When no contact height is expected, the contact row must be absent and nothing more is
    // checked.
    if (!c.popUpHeight) {
        EXPECT_FALSE(me->itemsArray().contains(MeItemList::contact()));
        return;
    }
    tapItem(MeItemList::contact());
    ContactServiceView *popUp = me->contactView();
    ASSERT_TRUE(popUp);
    // The pop-up shakes in first: its size is its own once that has ended.
    ASSERT_TRUE(QTest::qWaitFor([popUp] { return popUp->findChildren<QVariantAnimation *>().isEmpty(); }, 2000));
    // The pop-up is 127 high with one phone and 182 with both, so the second caption and number
    // add 55.
    EXPECT_EQ(popUp->height(), c.popUpHeight);
    EXPECT_EQ(popUp->width(), ContactServiceView::kWidth);
    EXPECT_EQ(!popUp->lblHosTelTitle()->text().isEmpty(), c.hospitalCaption);
    EXPECT_EQ(!popUp->lblCompanyTitle()->text().isEmpty(), c.companyCaption);
    // The dimming view covers the whole window, tab bar included.
    EXPECT_EQ(me->backGroundView()->parentWidget(), me->window());
    EXPECT_EQ(me->backGroundView()->geometry(), me->window()->rect());
}

// IF_COLLECT "1" drops 我的收藏 and IF_HOSPITAL_INFO "1" drops 住院清单. Either phone adds 联系客服 before
// 意见反馈.
INSTANTIATE_TEST_SUITE_P(
    Parameters, MeItemsTest,
    ::testing::Values(
        MeItemsCase{
            "NoParametersNoHospital", {}, nullptr, {"我的收藏", "住院清单", "软件分享", "意见反馈"}, 0, false, false},
        MeItemsCase{"BothSwitchedOffHospitalPhoneOnly",
                    {param("", "IF_COLLECT", "1"), param("", "IF_HOSPITAL_INFO", "1"),
                     param("", "HOSPITAL_PHONE", "0571-87654321")},
                    nullptr,
                    {"软件分享", "联系客服", "意见反馈"},
                    127,
                    true,
                    false},
        MeItemsCase{"BothPhones",
                    {param("", "HOSPITAL_PHONE", "0571-1"), param("", "CONPANY_PHONE", "400-800-1234")},
                    nullptr,
                    {"我的收藏", "住院清单", "软件分享", "联系客服", "意见反馈"},
                    182,
                    true,
                    true},
        MeItemsCase{"CompanyPhoneOnly",
                    {param("", "CONPANY_PHONE", "400-800-1234")},
                    nullptr,
                    {"我的收藏", "住院清单", "软件分享", "联系客服", "意见反馈"},
                    127,
                    false,
                    true},
        MeItemsCase{
            "ChosenHospitalOwnRows",
            {param("", "IF_COLLECT", "0"), param("1001", "IF_COLLECT", "1"), param("1002", "IF_HOSPITAL_INFO", "1")},
            "1001",
            {"住院清单", "软件分享", "意见反馈"},
            0,
            false,
            false}),
    [](const ::testing::TestParamInfo<MeItemsCase> &info) { return std::string(info.param.name); });

TEST(ContactServiceViewRules, TelAddressKeepsOnlyWhatADiallerTakes)
{
    // Text before the number is skipped, and spaces and ASCII brackets inside it are dropped.
    // Digits, +, -, *, #, comma and semicolon are kept, and the first other character ends the
    // number, so "转 8" and "/8700-1002" are lost. "#" is percent-encoded, and input with no digits
    // gives an empty URL.
    const struct
    {
        const char *number;
        const char *address; // "" for nothing to dial
    } rows[] = {
        {"0571-87654321", "tel:0571-87654321"},
        {"+86 400 800 1234", "tel:+864008001234"},
        {"400-800-1234,2#", "tel:400-800-1234,2%23"},
        {"*99;1", "tel:*99;1"},
        {"123?x=1&y=javascript:alert(1)", "tel:123"},
        {"0571 8700 1001 转 8", "tel:057187001001"},
        {"(0571) 8700-1001/8700-1002", "tel:05718700-1001"},
        {"电话：0571-87001001（总机）", "tel:0571-87001001"},
        {"../../etc/passwd", ""},
        {"", ""},
        {"客服", ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ContactServiceView::telAddress(QString::fromUtf8(row.number)).toString(), QLatin1String(row.address))
            << row.number;
}

TEST_F(MeBarTest, SignedOutShowsThePromptAndAsksNothing)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{"selectHosId", "1001"}, {"selectHosName", "示范医院"}});
    start();
    EXPECT_EQ(me->title(), QStringLiteral("我"));
    EXPECT_EQ(me->personText(), QStringLiteral("您还未登录"));
    EXPECT_EQ(rowText(0, 0), QStringLiteral("您还未登录"));
    EXPECT_FALSE(me->userModel().has_value());
    // While signed out, the tab sends no request at all.
    EXPECT_TRUE(http.funcodes().isEmpty());
    // The region build forgets the chosen hospital whenever the tab shows.
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("selectHosId")).isUndefined());
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("selectHosName")).isUndefined());
}

TEST_F(MeBarTest, SingleHospitalBuildKeepsTheChosenHospital)
{
    // appMode "1" is the single-hospital build, where the chosen hospital survives the tab
    // appearing.
    AppConfig::instance().setOverrides(QJsonObject{{"appMode", "1"}});
    UserDefaultsUtils::saveWithDic(QJsonObject{{"selectHosId", "1001"}, {"selectHosName", "示范医院"}});
    start();
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosId")), QStringLiteral("1001"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosName")), QStringLiteral("示范医院"));
}

TEST_F(MeBarTest, SignedInLoadsThePersonOnEveryAppearanceAndKeepsItOnFailure)
{
    signIn(QStringLiteral("P1001"), QStringLiteral("张三"), {});
    // The answer is held so the busy state can be seen while the request is pending.
    http.hang(QStringLiteral("100203"));
    me = new MeBarViewController;
    showInStack(me);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100203")));
    // The request carries the person's id and the fixed sysCode.
    EXPECT_EQ(http.last("100203").args(), (QJsonObject{{"psnId", "P1001"}, {"sysCode", "5830264"}}));
    EXPECT_TRUE(busy(me));
    http.releaseHanging(QJsonObject{{"code", 0}, {"data", QJsonObject{{"name", "张三"}, {"picture", ""}}}});
    flush();
    EXPECT_FALSE(busy(me));
    EXPECT_EQ(rowText(0, 0), QStringLiteral("张三"));

    // Shown again: asked again; a refusal says nothing and keeps the name.
    http.clearScript();
    http.answer(QStringLiteral("100203"), QJsonObject{{"code", 5}, {"messageOut", "服务繁忙"}});
    // Pushing and popping another screen makes the tab appear again, which sends the second
    // request that waitForRequest waits for.
    stack->pushViewController(new ViewController, false);
    stack->popViewControllerAnimated(false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100203"), 2));
    flush();
    EXPECT_EQ(rowText(0, 0), QStringLiteral("张三"));
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_FALSE(busy(me));

    // Signed out meanwhile: the person is cleared without asking.
    UserDefaultsUtils::removeValueWithKey(QStringLiteral("psnId"));
    stack->pushViewController(new ViewController, false);
    stack->popViewControllerAnimated(false);
    flush();
    // Still two requests: on the third appearance there was no psnId, so nothing was asked.
    EXPECT_EQ(http.count("100203"), 2);
    EXPECT_FALSE(me->userModel().has_value());
    EXPECT_EQ(rowText(0, 0), QStringLiteral("您还未登录"));
}

TEST_F(MeBarTest, SignedInRowsOpenTheirScreensByName)
{
    signIn(QStringLiteral("P1001"), QStringLiteral("张三"), {});
    http.answerData(QStringLiteral("100203"), QJsonObject{{"name", "张三"}});
    start();
    // Rows with an empty item are tapped by section and row, and item rows are tapped by title. A
    // null title means the opened screen's title is not checked.
    const struct
    {
        int section;
        QString item; // item rows by title
        int row;
        const char *opened;
        const char *title;
    } rows[] = {
        {0, {}, 0, "MyAccountViewController", "个人信息"},
        {1, MeItemList::share(), 0, "ShareViewController", nullptr},
        {1, MeItemList::feedback(), 0, "FeedBackViewController", nullptr},
        {2, {}, 0, "AccountSetViewController", "账号设置"},
        {2, {}, 1, "MoreViewController", nullptr},
    };
    for (const auto &row : rows) {
        // Popping to root makes the tab appear again and ask for 100203, so the answers are queued
        // anew each round; 100207 is answered for any screen that asks for it.
        http.answerData(QStringLiteral("100203"), QJsonObject{{"name", "张三"}});
        http.answerData(QStringLiteral("100207"), QJsonObject{{"cardList", QJsonArray()}});
        if (row.item.isEmpty()) {
            tapRow(me->tableView(), row.section, row.row);
            flush();
        } else {
            tapItem(row.item);
        }
        ViewController *opened = top();
        ASSERT_TRUE(opened) << row.opened;
        EXPECT_EQ(className(opened), QLatin1String(row.opened));
        if (row.title) {
            EXPECT_EQ(opened->title(), QString::fromUtf8(row.title)) << row.opened;
        }
        if (auto *settings = qobject_cast<AccountSetViewController *>(opened)) {
            // The account settings screen reports back to this controller, which also handles the
            // password change and sign-out calls.
            EXPECT_EQ(settings->delegate(), static_cast<AccountSetViewControllerDelegate *>(me.data()));
        }
        // Each row pushes a screen, and none of them presents one modally.
        EXPECT_FALSE(presentedRoot()) << row.opened;
        stack->popToRootViewControllerAnimated(false);
        flush();
    }
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(MeBarTest, ScreensNotBuiltYetSayNoData)
{
    signIn(QStringLiteral("P1001"), QStringLiteral("张三"), {});
    http.answerData(QStringLiteral("100203"), QJsonObject{{"name", "张三"}});
    start();
    // The collect and hospitalization rows have no screen to open, so the tab stays on top and an
    // alert says 暂无数据.
    tapItem(MeItemList::collect());
    EXPECT_EQ(top(), me.data());
    EXPECT_TRUE(alerts().contains(QStringLiteral("|暂无数据"))) << alerts().join(',').toStdString();
    closeAlerts();
    tapItem(MeItemList::hospitalization());
    EXPECT_EQ(top(), me.data());
    EXPECT_TRUE(alerts().contains(QStringLiteral("|暂无数据")));
}

TEST_F(MeBarTest, SignInAskedByAnItemGoesOnToItsScreen)
{
    // Once signed in, the collect row continues to the screen registered under this name.
    registerFakeScreen(QStringLiteral("MyDoctorViewController"));
    start();
    tapItem(MeItemList::collect());
    ASSERT_TRUE(login());
    EXPECT_EQ(login()->delegate(), static_cast<NewLoginViewControllerDelegate *>(me.data()));
    // The tapped item, 我的收藏 at row 0, is remembered so the call after sign-in knows which screen
    // to push.
    EXPECT_EQ(me->selectedCellRow(), 0);

    // The sign-in screen closes itself and tells its delegate.
    signIn(QStringLiteral("P1001"), QStringLiteral("张三"), {});
    http.answerData(QStringLiteral("100203"), QJsonObject{{"name", "张三"}});
    login()->dismissViewControllerAnimated(false);
    flush();
    // Called by hand after the dismissal, where the sign-in screen would make the call itself.
    me->loginCompleteThenPushNextViewcontroller();
    flush();
    ASSERT_TRUE(top());
    EXPECT_EQ(className(top()), QStringLiteral("MyDoctorViewController"));
}

TEST_F(MeBarTest, RowsWithoutContinuationPresentSignInWithoutDelegate)
{
    start();
    // Section 0 (the person row) and section 2, row 0 (帐号设置) ask for sign-in but have nothing to
    // go on to, so the sign-in screen gets no delegate.
    for (int section : {0, 2}) {
        tapRow(me->tableView(), section, 0);
        flush();
        ASSERT_TRUE(login()) << section;
        EXPECT_EQ(login()->delegate(), nullptr) << section;
        login()->dismissViewControllerAnimated(false);
        flush();
    }
    // Sharing, contact and more need nobody signed in.
    tapItem(MeItemList::share());
    EXPECT_FALSE(login());
    EXPECT_EQ(className(top()), QStringLiteral("ShareViewController"));
}

TEST_F(MeBarTest, PasswordChangeAndSignOutPresentOneSignInScreen)
{
    signIn(QStringLiteral("P1001"), QStringLiteral("张三"), {});
    http.answerData(QStringLiteral("100203"), QJsonObject{{"name", "张三"}});
    start();
    // Both calls in a row must leave exactly one visible sign-in screen, not one stacked on
    // another.
    me->changePwdThenReLogin();
    me->logoutThenReLogin();
    flush();
    ASSERT_TRUE(login());
    EXPECT_EQ(login()->delegate(), nullptr);
    int logins = 0;
    for (QWidget *widget : window.findChildren<NewLoginViewController *>())
        logins += widget->isVisible() ? 1 : 0;
    EXPECT_EQ(logins, 1);
}

TEST_F(MeBarTest, ContactPopUpDialsCleanedNumbersAndCloses)
{
    // The hospital number is shown as stored but dialled without its space; the company number
    // "400&x=1" dials as tel:400.
    UserDefaultsUtils::saveValue(
        QJsonArray{param("", "HOSPITAL_PHONE", "0571-8765 4321"), param("", "CONPANY_PHONE", "400&x=1")},
        QStringLiteral("HosConfigure"));
    start();
    tapItem(MeItemList::contact());
    ContactServiceView *popUp = me->contactView();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->hospitalTel()->text(), QStringLiteral("0571-8765 4321"));
    tap(popUp->hospitalTel());
    tap(popUp->softWareTel());
    EXPECT_EQ(dialled, (QStringList{"tel:0571-87654321", "tel:400"})) << "the number ends at the \"&\"";

    // Closing removes both the dimming view and the pop-up, so both accessors become null and no
    // ContactServiceView is left in the window.
    tap(popUp->closeButtonView());
    flush();
    EXPECT_FALSE(me->backGroundView());
    EXPECT_FALSE(me->contactView());
    EXPECT_TRUE(window.findChildren<ContactServiceView *>().isEmpty());
}
