/*
 * Tests for the card chooser, card-type chooser and add-card screens. Each test runs them in a
 * ScreenHarness navigation stack with canned HTTP answers keyed by funcode. A test signs in,
 * queues answers in the order they will be used, pushes a screen and flushes the harness to
 * deliver them. It then checks request arguments, the rows shown, alerts, stack state and the
 * delegate calls CardsRecorder captured. Held requests keep deletes in flight, and
 * Clock::advanceMSecs drives the verify-code countdown without waiting.
 */
#include "accounts/AddCardViewController.h"
#include "accounts/ChooseCardRelationTypeViewController.h"
#include "accounts/ChooseCardTableViewCell.h"
#include "accounts/ChooseCardViewController.h"
#include "accounts/models/AccountsModels.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QJsonObject cardsCard(const char *id, const char *number, const char *flag)
{
    // Cards have the list answer's shape with every value a string, and only id, number and
    // defaultFlag vary. psnId matches the id signInWithPhone signs in with.
    return QJsonObject{{"psnId", "880001"},     {"cardType", "1"},      {"cardTypeName", "诊疗卡"},
                       {"appImei", ""},         {"cardNumber", number}, {"hosId", "1001"},
                       {"hosName", "示例医院"}, {"defaultFlag", flag},  {"id", id}};
}

QJsonObject cardsList(const QJsonArray &cards)
{
    // Wraps cards under "cardList", the shape of the data in a 100207 answer.
    return QJsonObject{{"cardList", cards}};
}

QString cardsAlert(const QString &message)
{
    // Builds the display name, a '|' and the message, the form ScreenHarness::alerts() is compared
    // against throughout; e.g. cardsAlert("请输入卡号") is the display name, a bar, then that text.
    return BundleInfo::displayName() + u'|' + message;
}

// Hears what the card screens tell their opener, and whether the telling
// screen was still on the stack at that moment.
class CardsRecorder : public ChooseCardViewControllerDelegate, public AddCardViewControllerDelegate
{
public:
    void chooseCardThenGoToRegistrate() override
    {
        calls << QStringLiteral("chooseCardThenGoToRegistrate");
        // True while more than the root is on the stack, meaning the calling chooser had not
        // popped yet; always false when stack was left null.
        onStackAtCall << (stack && stack->viewControllers().size() > 1);
    }
    void updateCardType(const QString &type, const QString &name, const QString &hosName, const QString &hosId) override
    {
        // Arguments are joined with '|' so one QStringList comparison checks the call name and
        // every value in order.
        calls << QStringList{"updateCardType", type, name, hosName, hosId}.join(u'|');
    }
    void changeCardType(const QString &type, const QString &name, const QString &number) override
    {
        calls << QStringList{"changeCardType", type, name, number}.join(u'|');
    }
    QStringList calls;
    QList<bool> onStackAtCall;
    // Set only by tests that check stack state at the moment of a call.
    NavigationController *stack = nullptr;
};

class CardScreensTest : public ::testing::Test
{
protected:
    void SetUp() override { AccountsModels::registerAll(); }

    static void signInWithPhone()
    {
        // Signs in with psnId "880001", an empty second argument and an id number. The phone saved
        // under "userPhone" is what the add-card check sends as telNumber.
        ScreenHarness::signIn(QStringLiteral("880001"), {}, QStringLiteral("110101199003071234"));
        UserDefaultsUtils::saveValue(QStringLiteral("13800138000"), QStringLiteral("userPhone"));
    }
    static void setBindDevice(const char *value)
    {
        // Stores a HosConfigure list with one IF_BIND_DEVICE entry for hospital 1001 and selects
        // that hospital. The add-card test expects a verify-code field unless this value is "1".
        UserDefaultsUtils::saveValue(
            QJsonArray{QJsonObject{{"hosId", "1001"}, {"paramCode", "IF_BIND_DEVICE"}, {"paramValue", value}}},
            QStringLiteral("HosConfigure"));
        UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
    }
    static QStringList shownCards(TableView *table)
    {
        // Each row's card number gets a '*' when its back image is "image_selected", so {"A-01",
        // "B-1*"} means the second row is the ticked default.
        QStringList out;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row);
            out << index.data(ChooseCardTableViewCell::CardNumberRole).toString()
                       + (index.data(ChooseCardTableViewCell::CardBackImageRole).toString() == "image_selected"
                              ? QStringLiteral("*")
                              : QString());
        }
        return out;
    }
    static void pressBarButton(ViewController *screen)
    {
        // The first right bar button is the screen's action: add on the chooser, submit on the
        // add-card screen.
        screen->navigationItem()->rightBarButtonItems().first()->trigger();
    }
};

// defaultFlag "01", "1" and "0" are given: only the exact "1" is ticked, so "01" is not read as a
// default.
TEST_F(CardScreensTest, ChooserTicksOnlyAnExactOneAndChoosingTellsTheDelegateBeforeItCloses)
{
    ScreenHarness h;
    signInWithPhone();
    h.http.answerData(
        "100207", cardsList({cardsCard("11", "A-01", "01"), cardsCard("12", "B-1", "1"), cardsCard("13", "C-0", "0")}));
    // The set-default answer is queued ahead so the request the tap sends completes on a later
    // flush.
    h.http.answerData("10020601", QJsonValue());
    auto *root = new ViewController;
    NavigationController *nav = h.showInStack(root);
    CardsRecorder recorder;
    recorder.stack = nav;
    auto *chooser = new ChooseCardViewController;
    chooser->setDelegate(&recorder);
    nav->pushViewController(chooser, false);
    EXPECT_EQ(chooser->title(), QStringLiteral("选择就诊卡"));
    // Busy until flush, because the list request stays unanswered until the harness delivers it.
    EXPECT_TRUE(ScreenHarness::busy(chooser));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(chooser));
    EXPECT_EQ(h.http.last("100207").args(), (QJsonObject{{"sysCode", "5830264"}, {"psnId", "880001"}}));
    EXPECT_EQ(shownCards(chooser->tableCards()), (QStringList{"A-01", "B-1*", "C-0"}));
    EXPECT_FALSE(chooser->tableCards()->isEmptyStateShown());

    // Tapping row 0 sends set-default for card 11 with its defaultFlag replaced by "1".
    ScreenHarness::tapRow(chooser->tableCards(), 0, 0);
    ASSERT_TRUE(h.waitForRequest("10020601"));
    QJsonObject expected = cardsCard("11", "A-01", "1");
    expected.insert("sysCode", "5830264");
    EXPECT_EQ(h.http.last("10020601").args(), expected) << "the card's own keys, defaultFlag over it, no stored psnId";
    h.flush();
    EXPECT_EQ(recorder.calls, QStringList{"chooseCardThenGoToRegistrate"});
    EXPECT_EQ(recorder.onStackAtCall, QList<bool>{true}) << "told before the chooser pops";
    // After telling the delegate, the chooser pops back to the root.
    EXPECT_EQ(nav->topViewController(), root);
}

// A bank card of 19 digits from 9223372036854775808 up, and an id of 20,
// sent as JSON numbers: each digit is shown and sent on as it came.
TEST_F(CardScreensTest, ChooserShowsAndSendsOnNumbersLongerThan64Bits)
{
    ScreenHarness h;
    signInWithPhone();
    // Answered as raw bytes so the long numbers reach the screen as JSON number text. A
    // QJsonObject would hold them as doubles, which keep integers exactly only up to 2^53, and
    // 9558801001234567890 is above 2^63.
    h.http.answerBytes("100207",
                       R"({"code":0,"data":{"cardList":[{"psnId":880001,"cardType":2,"cardTypeName":"银行卡",)"
                       R"("appImei":"","cardNumber":9558801001234567890,"hosId":1001,"hosName":"示例医院",)"
                       R"("defaultFlag":0,"id":12345678901234567890}]}})");
    h.http.answerData("10020601", QJsonValue());
    auto *root = new ViewController;
    NavigationController *nav = h.showInStack(root);
    auto *chooser = new ChooseCardViewController;
    nav->pushViewController(chooser, false);
    h.flush();
    EXPECT_EQ(shownCards(chooser->tableCards()), QStringList{"9558801001234567890"});

    ScreenHarness::tapRow(chooser->tableCards(), 0, 0);
    ASSERT_TRUE(h.waitForRequest("10020601"));
    const QJsonObject sent = h.http.last("10020601").args();
    // Each value goes out as a JSON string with every digit, including psnId, which arrived as a
    // number.
    EXPECT_EQ(sent.value("cardNumber"), QJsonValue("9558801001234567890"));
    EXPECT_EQ(sent.value("id"), QJsonValue("12345678901234567890"));
    EXPECT_EQ(sent.value("psnId"), QJsonValue("880001"));
}

TEST_F(CardScreensTest, ChooserWithoutDelegateClosesAndARefusalKeepsItOpen)
{
    struct Case
    {
        bool refused;
    };
    // Each case runs in its own harness. A refusal answers with code "-1" and messageOut.
    for (const Case c : {Case{false}, Case{true}}) {
        ScreenHarness h;
        signInWithPhone();
        h.http.answerData("100207", cardsList({cardsCard("11", "A", "1")}));
        if (c.refused)
            h.http.answer("10020601", QJsonObject{{"code", "-1"}, {"messageOut", "设置失败"}});
        else
            h.http.answerData("10020601", QJsonValue());
        auto *root = new ViewController;
        NavigationController *nav = h.showInStack(root);
        auto *chooser = new ChooseCardViewController;
        nav->pushViewController(chooser, false);
        h.flush();
        ScreenHarness::tapRow(chooser->tableCards(), 0, 0);
        ASSERT_TRUE(h.waitForRequest("10020601"));
        h.flush();
        if (c.refused) {
            // The alert shows the server's messageOut, and the chooser stays on top.
            EXPECT_EQ(ScreenHarness::alerts(), QStringList{cardsAlert("设置失败")});
            EXPECT_EQ(nav->topViewController(), chooser);
        } else {
            EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
            EXPECT_EQ(nav->topViewController(), root);
        }
    }
}

TEST_F(CardScreensTest, DeletesGoByTheCardsIdAndTheLastDeleteShowsTheNoCardView)
{
    ScreenHarness h;
    signInWithPhone();
    h.http.answerData("100207", cardsList({cardsCard("11", "A", "1"), cardsCard("12", "B", "0")}));
    auto *chooser = new ChooseCardViewController;
    NavigationController *nav = h.showInStack(new ViewController);
    nav->pushViewController(chooser, false);
    h.flush();
    TableView *table = chooser->tableCards();
    ASSERT_EQ(shownCards(table), (QStringList{"A*", "B"}));

    // Both deletes in flight at once: the second row's request still names B.
    h.http.hang("100208");
    // The second argument is the row: rows 0 and 1 are tapped before either delete is answered.
    emit table->utilityButtonTapped(0, 0, 0);
    emit table->utilityButtonTapped(0, 1, 0);
    // Waits until two 100208 requests have been sent.
    ASSERT_TRUE(h.waitForRequest("100208", 2));
    const QList<FakeHttpClient::Request> sent = h.http.requests();
    QStringList ids;
    for (const FakeHttpClient::Request &request : sent) {
        if (request.funcode != "100208")
            continue;
        // ids are collected in send order and must come out as 11 then 12, the ids of the rows
        // tapped.
        ids << request.args().value("id").toString();
        EXPECT_EQ(request.args(), (QJsonObject{{"id", ids.last()}, {"sysCode", "5830264"}, {"psnId", "880001"}}));
        EXPECT_EQ(request.body.value("sysCode").toString(), QStringLiteral("5830264")) << "also beside args";
    }
    EXPECT_EQ(ids, (QStringList{"11", "12"}));
    EXPECT_TRUE(ScreenHarness::busy(chooser)) << "a delete on its way covers the window, its rows too";
    // Both held deletes are answered with code 0 at once, so both cards go and the chooser's
    // no-card view becomes the table's empty view.
    h.http.releaseHanging(QJsonObject{{"code", 0}});
    h.flush();
    EXPECT_TRUE(shownCards(table).isEmpty());
    EXPECT_TRUE(table->isEmptyStateShown());
    EXPECT_EQ(table->emptyView(), chooser->viewNoCard());
}

TEST_F(CardScreensTest, ADeleteAnsweredAfterAReloadRemovesItsOwnCardOrNothing)
{
    ScreenHarness h;
    signInWithPhone();
    // Two list answers are used in order: the first for the initial show, the second for the
    // reload.
    h.http.answerData("100207", cardsList({cardsCard("11", "A", "1"), cardsCard("12", "B", "0")}));
    // The reload lists the cards in another order and without the deleted one's neighbour.
    h.http.answerData("100207", cardsList({cardsCard("12", "B", "0"), cardsCard("11", "A", "1")}));
    auto *chooser = new ChooseCardViewController;
    NavigationController *nav = h.showInStack(new ViewController);
    nav->pushViewController(chooser, false);
    h.flush();
    h.http.hang("100208");
    emit chooser->tableCards()->utilityButtonTapped(0, 0, 0); // card A, row 0
    ASSERT_TRUE(h.waitForRequest("100208"));
    // Another screen comes and goes: the list is asked for again.
    auto *over = new ViewController;
    // Pushing and popping another screen over the chooser makes it ask for the list again.
    nav->pushViewController(over, false);
    nav->popViewControllerAnimated(false);
    h.flush();
    ASSERT_EQ(shownCards(chooser->tableCards()), (QStringList{"B", "A*"}));
    // The delete was sent for id 11 while A sat at row 0. After the reload A is at row 1, so
    // removing by the old row number would drop B.
    h.http.releaseHanging(QJsonObject{{"code", 0}});
    h.flush();
    EXPECT_EQ(shownCards(chooser->tableCards()), QStringList{"B"}) << "A went, not the card now at row 0";
    // A stale row number past the end sends nothing.
    emit chooser->tableCards()->utilityButtonTapped(0, 5, 0);
    h.flush();
    // The count stays at one: row 5 is past the single remaining row and sends no request.
    EXPECT_EQ(h.http.count("100208"), 1);
}

TEST_F(CardScreensTest, NoCardViewFollowsTheAnswerNotAFailure)
{
    struct Case
    {
        const char *name;
        QJsonValue answer;
        bool shown;
    };
    // A card with only cardType is not shown as a row, yet it counts like an empty list. A refused
    // first load shows neither rows nor the empty view, and raises no alert.
    const Case cases[] = {
        {"placeholder card", QJsonObject{{"code", 0}, {"data", cardsList({QJsonObject{{"cardType", "1"}}})}}, true},
        {"no cards", QJsonObject{{"code", 0}, {"data", cardsList({})}}, true},
        {"refused the first time", QJsonObject{{"code", "-1"}, {"messageOut", "出错"}}, false},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        signInWithPhone();
        h.http.answer("100207", c.answer);
        auto *chooser = new ChooseCardViewController;
        h.showInStack(new ViewController)->pushViewController(chooser, false);
        h.flush();
        EXPECT_EQ(chooser->tableCards()->model()->rowCount(), 0) << c.name;
        EXPECT_EQ(chooser->tableCards()->isEmptyStateShown(), c.shown) << c.name;
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty()) << c.name << ": the list fails silently";
    }
}

TEST_F(CardScreensTest, ChooserAddOpensTheAddCardScreenWithoutDelegate)
{
    ScreenHarness h;
    signInWithPhone();
    h.http.answerData("100207", cardsList({}));
    auto *chooser = new ChooseCardViewController;
    NavigationController *nav = h.showInStack(new ViewController);
    nav->pushViewController(chooser, false);
    h.flush();
    // With no delegate set, the add button pushes a fresh AddCardViewController itself.
    pressBarButton(chooser);
    auto *add = qobject_cast<AddCardViewController *>(nav->topViewController());
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->fromTag(), AddCard::FromTag::AddOnService);
    EXPECT_EQ(add->delegate(), nullptr);
    EXPECT_EQ(add->title(), QStringLiteral("添加就诊卡"));
}

TEST_F(CardScreensTest, CardTypeChooserShowsClosedHospitalsAndHandsBackTheChosenType)
{
    ScreenHarness h;
    QJsonArray hospitals;
    // Three hospitals, ids 1001 to 1003, each offering two card types; i = 2 gives hosId 1002 and
    // "医院2".
    for (int i = 1; i <= 3; ++i) {
        const QString id = QString::number(1000 + i);
        const QString name = QStringLiteral("医院%1").arg(i);
        hospitals.append(QJsonObject{
            {"hosName", name},
            {"cardList",
             QJsonArray{
                 QJsonObject{{"cardType", "1"}, {"cardTypeName", "诊疗卡"}, {"hosName", name}, {"hosId", id}},
                 QJsonObject{{"cardType", "2"}, {"cardTypeName", "医保卡"}, {"hosName", name}, {"hosId", id}}}}});
    }
    h.http.answerData("10020701", QJsonObject{{"hosCardList", hospitals}});
    NavigationController *nav = h.showInStack(new ViewController);
    CardsRecorder recorder;
    auto *types = new ChooseCardRelationTypeViewController;
    types->setDelegate(&recorder);
    nav->pushViewController(types, false);
    EXPECT_TRUE(ScreenHarness::busy(types));
    h.flush();
    EXPECT_EQ(h.http.last("10020701").args(), (QJsonObject{{"sysCode", "5830264"}}));
    SectionedListModel *model = types->tableView()->model();
    EXPECT_EQ(model->sectionCount(), 3);
    // rowCount counts section headers plus expanded rows: 3 collapsed, then 3 + 2 = 5 after
    // section 1 opens.
    EXPECT_EQ(model->rowCount(), 3) << "three headers, no rows before a header is tapped";
    // A click at the centre of section 1's header rect, in viewport coordinates, expands that
    // section.
    QTest::mouseClick(types->tableView()->listView()->viewport(), Qt::LeftButton, {},
                      types->tableView()->headerRect(1).center());
    EXPECT_TRUE(types->isExpanded(1));
    EXPECT_EQ(model->rowCount(), 5);
    // indexOf(1, 1) is the second card type of the second hospital.
    EXPECT_EQ(model->indexOf(1, 1).data().toString(), QStringLiteral("医保卡"));
    ScreenHarness::tapRow(types->tableView(), 1, 1);
    // The delegate gets the tapped row's type, name, hospital name and hospital id, and the
    // chooser then leaves the top.
    EXPECT_EQ(recorder.calls, QStringList{"updateCardType|2|医保卡|医院2|1002"});
    EXPECT_NE(nav->topViewController(), types);
}

TEST_F(CardScreensTest, AddCardSendsWhatTheHospitalsDeviceBindingAsks)
{
    struct Case
    {
        const char *name;
        const char *bindDevice; // nullptr: the parameter is missing
        int fromTag;
        QStringList sent;
        QStringList told;
    };
    // A missing or "0" binding asks for a verify code, so 100224 is checked before the 100206 add.
    // "1" skips the check, and fromTag 1 sends nothing. Every case tells the delegate the number
    // untrimmed.
    const Case cases[] = {
        {"binding parameter missing", nullptr, 0, {"100224", "100206"}, {"changeCardType|2|医保卡|  NO 77 "}},
        {"binding asked", "0", 0, {"100224", "100206"}, {"changeCardType|2|医保卡|  NO 77 "}},
        {"no binding", "1", 0, {"100206"}, {"changeCardType|2|医保卡|  NO 77 "}},
        {"back to the form", nullptr, 1, {}, {"changeCardType|2|医保卡|  NO 77 "}},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        signInWithPhone();
        if (c.bindDevice)
            setBindDevice(c.bindDevice);
        h.http.answerData("100224", QJsonValue());
        h.http.answerData("100206", QJsonValue());
        auto *root = new ViewController;
        NavigationController *nav = h.showInStack(root);
        CardsRecorder recorder;
        auto *add = new AddCardViewController;
        add->setFromTag(AddCard::FromTag(c.fromTag));
        add->setDelegate(&recorder);
        nav->pushViewController(add, false);
        // A null bindDevice maps to "", which is not "1", so a missing parameter binds. For
        // example, fromTag 0 with "0" gives true, "1" gives false, and fromTag 1 is always false.
        const bool binds = c.fromTag == 0 && QString::fromLatin1(c.bindDevice ? c.bindDevice : "") != "1";
        EXPECT_EQ(add->txtVerifyCode() != nullptr, binds) << c.name;

        pressBarButton(add);
        // Validation runs in order: card type first, then card number, then the verify code where
        // that field is asked for.
        EXPECT_EQ(ScreenHarness::alerts(), QStringList{cardsAlert("请选择就诊卡类型")}) << c.name;
        ScreenHarness::closeAlerts();
        // Called directly, as the type chooser's delegate would; it also fills the hospital label.
        add->updateCardType("2", "医保卡", "示例医院", "1001");
        EXPECT_EQ(add->lblHosName()->text(), QStringLiteral("示例医院"));
        pressBarButton(add);
        EXPECT_EQ(ScreenHarness::alerts(), QStringList{cardsAlert("请输入卡号")}) << c.name;
        ScreenHarness::closeAlerts();
        add->textFieldCardNumber()->setText("  NO 77 ");
        if (add->txtVerifyCode() && c.fromTag == 0) {
            pressBarButton(add);
            EXPECT_EQ(ScreenHarness::alerts(), QStringList{cardsAlert("请输入验证码")}) << c.name;
            ScreenHarness::closeAlerts();
            add->txtVerifyCode()->setText("4321");
        }
        pressBarButton(add);
        h.flush();
        // funcodes() lists every request sent, in order, so extra or missing calls fail.
        EXPECT_EQ(h.http.funcodes(), c.sent) << c.name;
        EXPECT_EQ(recorder.calls, c.told) << c.name;
        EXPECT_EQ(nav->topViewController(), root) << c.name << ": the screen closed";
        if (c.sent.contains("100224")) {
            const QJsonObject check = h.http.last("100224").args();
            EXPECT_EQ(check.value("verifyCode").toString(), QStringLiteral("4321")) << c.name;
            EXPECT_EQ(check.value("telNumber").toString(), QStringLiteral("13800138000")) << c.name;
            EXPECT_EQ(check.value("cardNumber").toString(), QStringLiteral("  NO 77 ")) << c.name << ": as typed";
        }
        if (c.sent.contains("100206")) {
            const QJsonObject added = h.http.last("100206").args();
            // QJsonObject keys come back sorted, so this pins the exact key set; nothing from the
            // check, such as verifyCode, is carried over.
            EXPECT_EQ(added.keys(),
                      (QStringList{"appImei", "cardNumber", "cardType", "defaultFlag", "hosId", "psnId", "sysCode"}))
                << c.name;
            EXPECT_EQ(added.value("defaultFlag").toString(), QStringLiteral("0")) << c.name;
            EXPECT_EQ(added.value("hosId").toString(), QStringLiteral("1001")) << c.name;
            EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(added.value("appImei").toString()).hasMatch())
                << c.name << ": the stored identifier without hyphens";
        }
    }
}

TEST_F(CardScreensTest, AddCardRefusalsKeepTheFormAndStopTheChain)
{
    struct Case
    {
        const char *refused;
        QStringList sent;
    };
    // A refusal at the check sends only 100224, and a refusal at the add sends both. Either way
    // the alert shows, the form stays and the typed number is kept.
    for (const Case &c : {Case{"100224", {"100224"}}, Case{"100206", {"100224", "100206"}}}) {
        ScreenHarness h;
        signInWithPhone();
        // The check is answered with success only when the refusal is meant for the add.
        if (QString::fromLatin1(c.refused) != "100224")
            h.http.answerData("100224", QJsonValue());
        h.http.answer(c.refused, QJsonObject{{"code", "-1"}, {"messageOut", "验证码错误"}});
        NavigationController *nav = h.showInStack(new ViewController);
        auto *add = new AddCardViewController;
        nav->pushViewController(add, false);
        add->updateCardType("1", "诊疗卡", "示例医院", "1001");
        add->textFieldCardNumber()->setText("A1");
        add->txtVerifyCode()->setText("1");
        pressBarButton(add);
        // Busy while the chained requests are pending, and not busy again once the refusal
        // arrives.
        EXPECT_TRUE(ScreenHarness::busy(add));
        h.flush();
        EXPECT_FALSE(ScreenHarness::busy(add)) << c.refused;
        EXPECT_EQ(h.http.funcodes(), c.sent);
        EXPECT_EQ(ScreenHarness::alerts(), QStringList{cardsAlert("验证码错误")});
        EXPECT_EQ(nav->topViewController(), add);
        EXPECT_EQ(add->textFieldCardNumber()->text(), QStringLiteral("A1"));
    }
}

TEST_F(CardScreensTest, GetCodeCountsDownOnTheButtonAndNeverOutlivesTheScreen)
{
    ScreenHarness h;
    signInWithPhone();
    // Two answers are used in order: the first request is refused, the second succeeds.
    h.http.answer("100223", QJsonObject{{"code", "-1"}, {"messageOut", "发送失败"}});
    h.http.answerData("100223", QJsonValue());
    NavigationController *nav = h.showInStack(new ViewController);
    auto *add = new AddCardViewController;
    nav->pushViewController(add, false);
    QPushButton *button = add->btnVerifyCode();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("    获取验证码    "));
    ScreenHarness::tap(button);
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{cardsAlert("请选择就诊卡类型")});
    ScreenHarness::closeAlerts();
    add->updateCardType("1", "诊疗卡", "示例医院", "1001");
    ScreenHarness::tap(button);
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{cardsAlert("请输入卡号")});
    ScreenHarness::closeAlerts();
    // Failed validation sends no 100223 request.
    EXPECT_EQ(h.http.count("100223"), 0);

    add->textFieldCardNumber()->setText("A1");
    ScreenHarness::tap(button);
    EXPECT_FALSE(button->isEnabled()) << "disabled from the request on";
    h.flush();
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{cardsAlert("发送失败")});
    ScreenHarness::closeAlerts();
    EXPECT_TRUE(button->isEnabled()) << "usable again at once after a refusal";

    ScreenHarness::tap(button);
    h.flush();
    const QJsonObject args = h.http.last("100223").args();
    EXPECT_EQ(args.keys(), (QStringList{"appImei", "cardNumber", "cardType", "psnId", "sysCode", "telNumber"}));
    // The title shows 61 minus the seconds elapsed since success: at 1s "60秒", at 60s "1秒", and at
    // 61s the button resets.
    const QList<std::pair<int, QString>> titles{{1, "重新获取(60秒)"}, {60, "重新获取(1秒)"}, {61, "重新获取验证码"}};
    int second = 0;
    for (const auto &[at, title] : titles) {
        // The clock moves by the gap from the last checkpoint: 1s, then 59s, then 1s.
        Clock::advanceMSecs(qint64(at - second) * 1000);
        second = at;
        EXPECT_EQ(button->text(), title) << at << "s";
        // The button ignores mouse input during the countdown and takes it again once reset at
        // 61s.
        EXPECT_EQ(button->testAttribute(Qt::WA_TransparentForMouseEvents), at != 61) << at << "s";
    }

    // A second count-down, then the screen goes: nothing ticks on its button.
    ScreenHarness::tap(button);
    h.flush();
    // Two seconds into a second countdown the add screen is popped, then the clock runs 120s more.
    // The check is only that this completes.
    Clock::advanceMSecs(2000);
    nav->popViewControllerAnimated(false);
    h.flush();
    Clock::advanceMSecs(120000);
    SUCCEED();
}

} // namespace
