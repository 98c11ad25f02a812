/*
 * Drives InfoViewController, the screen that shows a booking's schedule, person, price and notes
 * and submits it, through a ScreenHarness whose fake HTTP client answers, hangs or fails each
 * funcode. openInfo signs a user in, chooses the hospital, hands the screen its schedule,
 * registration type and optional slot, and only then opens it over home; answerInfo scripts the
 * user-information and notes answers the screen requests on opening. Hospital parameters set
 * before opening decide the card question, whether the price comes from the schedule or from a
 * 100727 price check, the visit-time text and the slot keys sent. Booking tests tap the button,
 * pick an alert button by index with closeAlerts, then read the 100710 request's arguments or the
 * screen it pushes.
 */
#include "RegistrationScreenTest.h"

#include "accounts/ChooseCardViewController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "platform/ui/LoadFailedView.h"
#include "registration/InfoViewController.h"
#include "registration/MyRegistrationViewController.h"
#include "platform/json/ServiceValue.h"
#include "registration/SingleHosMyRegistrationViewController.h"
#include "support/MoneyAmounts.h"
#include "support/UnrulyWords.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace RegistrationTest;

namespace {

// The schedule openInfo uses unless a test passes an edited copy; the expected deptId, schId,
// docId and 5.50 fee in the tests below match it.
SingleSch infoSchedule()
{
    return bookingSchedule(QStringLiteral("2016/05/12"), QStringLiteral("1"));
}

// Properties read back from the fake PaymentViewController that registerFakeScreen builds, to see
// what the order detail was handed.
const QStringList kOrderProperties{QStringLiteral("orderId"), QStringLiteral("hosReturn"), QStringLiteral("hosId"),
                                   QStringLiteral("ifPay")};

QJsonObject infoCard(const char *type, const char *typeName, const char *number)
{
    return QJsonObject{{"cardType", type}, {"cardTypeName", typeName}, {"cardNumber", number}};
}

// By default the user has two cards with 诊疗卡 0001 first, so without a default flag that first card
// is the one shown and sent.
QJsonObject infoUser(QJsonArray cards = {infoCard("1", "诊疗卡", "0001"), infoCard("2", "医保卡", "0002")})
{
    return QJsonObject{
        {"name", "张三"}, {"idCard", "110101199003071234"}, {"mobile", "13800138000"}, {"cardList", cards}};
}

void infoSignIn()
{
    // Stores the psnId that the user-information, notes and booking requests send.
    UserDefaultsUtils::saveWithDic(QJsonObject{{"psnId", "880001"}, {"UserRealName", "张三"}});
}

// The setters run before openOverHome so the screen already has its schedule, registration type
// and slot when it opens and sends its first requests.
InfoViewController *openInfo(ScreenHarness &h, int ghRegType = 1, std::optional<QJsonObject> slot = std::nullopt,
                             const SingleSch &sch = infoSchedule())
{
    infoSignIn();
    ScreenHarness::chooseHospital();
    // Registering the card chooser lets the screen push it from the card row or from the 有就诊卡
    // answer.
    ScreenRegistry::shared().registerClass<ChooseCardViewController>();
    auto *info = new InfoViewController;
    info->setSch(sch);
    info->setGhRegType(ghRegType);
    if (slot)
        info->setNumberDic(ScheduleSlot::from(*slot));
    openOverHome(h, info);
    return info;
}

QStringList rowTexts(const QList<InfoViewController::Row> &rows)
{
    QStringList out;
    for (const InfoViewController::Row &row : rows)
        out << row.title + QLatin1Char('=') + row.content;
    return out;
}

// A click as the user's arrives: through the window, so whatever covers or blocks the widget counts.
void clickThroughWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    // The click point is the widget's centre mapped into window coordinates, since the event is
    // sent to the window's handle.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

void answerInfo(ScreenHarness &h, const QJsonObject &user = infoUser())
{
    // 100203 answers the person and their cards; 10040401 answers the notes as HTML, whose tags
    // the notice label drops.
    h.http.answerData(QStringLiteral("100203"), user);
    h.http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "<p>请携带<b>身份证</b>就诊</p>"}});
}

} // namespace

TEST(InfoViewControllerTest, ShowsTheBookingThePersonThePriceAndTheNotes)
{
    ScreenHarness h;
    // HOS_MUST_CARD 1 puts the 卡号 row among the person's rows.
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "1"}, {"REGISTER_AMOUNT_DISP_CONTENT", "挂号费用"}});
    answerInfo(h);
    InfoViewController *info = openInfo(h);
    // Between the request going out and the flush answering it, the screen is busy and the button
    // disabled, so nothing can be booked before the person is known.
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100203")));
    EXPECT_TRUE(ScreenHarness::busy(info));
    EXPECT_FALSE(info->btn()->isEnabled());
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(info));
    EXPECT_EQ(info->title(), QStringLiteral("挂号信息"));
    EXPECT_EQ(info->btn()->text(), QStringLiteral("立即挂号"));
    // The visit time joins the date, its weekday 周四 and the half-day 上午 when no slot is given.
    EXPECT_EQ(rowTexts(info->bookingRows()), (QStringList{"预约医院=甲医院", "预约科室=心血管内科", "预约医生=王建国",
                                                          "门诊时间=2016/05/12 周四 上午", "门诊类型=普通门诊"}));
    EXPECT_EQ(rowTexts(info->personRows()), (QStringList{"患者姓名=张三", "卡号=诊疗卡(0001)",
                                                         "身份证号=110101199003071234", "手机号码=13800138000"}));
    // The table opens with the five booking rows, then the 预约人 section header.
    EXPECT_EQ(ScreenHarness::rows(info->tableview()).mid(0, 6),
              (QStringList{"预约医院", "预约科室", "预约医生", "门诊时间", "门诊类型", "# 预约人"}));
    EXPECT_EQ(h.http.last(QStringLiteral("100203")).args(), (QJsonObject{{"psnId", "880001"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(h.http.last(QStringLiteral("10040401")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"typeFlag", "4"}, {"psnId", "880001"}}));
    EXPECT_EQ(info->noticeLabel()->text(), QStringLiteral("请携带身份证就诊"));
    // fee() holds the amount as text with two decimals, and the price label adds 元 to it.
    EXPECT_EQ(info->fee(), std::optional<QString>(QStringLiteral("5.50")));
    EXPECT_EQ(shownText(info->priceLabel()), QStringLiteral("5.50元"));
    EXPECT_TRUE(info->btn()->isEnabled());
}

// The notes' strip: lines above and below its title, and the tint's bar under the title.
TEST(InfoViewControllerTest, TheNotesTitleHasItsBarUnderIt)
{
    ScreenHarness h;
    answerInfo(h);
    InfoViewController *info = openInfo(h);
    h.flush();
    QLabel *title = nullptr;
    for (QLabel *label : info->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("注意事项"))
            title = label;
    ASSERT_NE(title, nullptr);
    QWidget *strip = title->parentWidget();
    const QImage image = strip->grab().toImage();
    // Two points below the title's bottom edge, halfway across, is the tint bar; the strip's top
    // row is the separator line, and near its right edge at mid-height is the cell colour.
    const QPoint underTitle = title->geometry().bottomLeft() + QPoint(title->width() / 2, 2);
    // Points are scaled by devicePixelRatio because grab() returns an image in device pixels.
    EXPECT_EQ(image.pixelColor(underTitle * image.devicePixelRatio()), Theme::themeColor());
    EXPECT_EQ(image.pixelColor(QPoint(strip->width() / 2, 0) * image.devicePixelRatio()), Theme::separatorColor());
    EXPECT_EQ(image.pixelColor(QPoint(strip->width() - 2, strip->height() / 2) * image.devicePixelRatio()),
              Theme::cellColor());
}

TEST(InfoViewControllerTest, TheVisitTimeFollowsTheSlotAndTheTitlesTheHospital)
{
    struct Case
    {
        std::optional<QJsonObject> slot;
        int ghRegType;
        QList<QPair<QString, QString>> parameters;
        const char *visitTime, *title, *button;
    };
    // A slot with timeDesc shows it after the half-day; start and end show as 08:00~08:15; a start
    // without an end falls back to the weekday form. The title turns to 预约信息 for ghRegType 4 or
    // HOS_PAYOR 2, and PAY_MODE 2 makes the button 立即预约 for ghRegType 1 but not 2.
    const Case cases[] = {
        {QJsonObject{{"numId", "3"}, {"timeDesc", "8点左右"}, {"startTime", "08:00"}, {"endTime", "08:15"}},
         1,
         {},
         "2016/05/12 上午 8点左右",
         "挂号信息",
         "立即挂号"},
        {QJsonObject{{"numId", "3"}, {"startTime", "08:00"}, {"endTime", "08:15"}},
         4,
         {},
         "2016/05/12 上午 08:00~08:15",
         "预约信息",
         "立即预约"},
        {QJsonObject{{"numId", "3"}, {"startTime", "08:00"}},
         1,
         {{"HOS_PAYOR", "2"}},
         "2016/05/12 周四 上午",
         "预约信息",
         "立即预约"},
        {std::nullopt, 1, {{"PAY_MODE", "2"}}, "2016/05/12 周四 上午", "挂号信息", "立即预约"},
        {std::nullopt, 2, {{"PAY_MODE", "2"}}, "2016/05/12 周四 上午", "挂号信息", "立即挂号"},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::setHospitalParameters(c.parameters);
        // Both requests hang, so only the schedule, slot and parameters shape the visit time,
        // title and button.
        h.http.hang(QStringLiteral("100203"));
        h.http.hang(QStringLiteral("10040401"));
        InfoViewController *info = openInfo(h, c.ghRegType, c.slot);
        h.flush();
        EXPECT_EQ(info->bookingRows().at(3).content, QString::fromUtf8(c.visitTime));
        EXPECT_EQ(info->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(info->btn()->text(), QString::fromUtf8(c.button));
    }
}

// One hospital card rule: the HOS_MUST_CARD value, whether the user has a card, the alert the
// button raises and whether the card row shows.
struct CardRuleCase
{
    const char *name;
    const char *mustCard; // nullptr: no parameter table at all
    bool hasCard;
    const char *alert; // "message|buttons", "" for none
    // Whether the person's rows include the 卡号 row.
    bool cardRow;
};

class InfoCardRuleTest : public testing::TestWithParam<CardRuleCase>
{
};

TEST_P(InfoCardRuleTest, TheButtonAppliesTheHospitalsCardRule)
{
    const CardRuleCase &c = GetParam();
    ScreenHarness h;
    if (c.mustCard)
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", c.mustCard}});
    // Without cards the row would read 卡号=无, with them 卡号=诊疗卡(0001); cardRow says whether that row
    // should be there.
    answerInfo(h, c.hasCard ? infoUser() : infoUser(QJsonArray{}));
    InfoViewController *info = openInfo(h);
    h.flush();
    const bool row = rowTexts(info->personRows())
                         .contains(c.hasCard ? QStringLiteral("卡号=诊疗卡(0001)") : QStringLiteral("卡号=无"));
    EXPECT_EQ(row, c.cardRow);
    // The alert is left open, so no case may reach 100710 from the tap alone.
    ScreenHarness::tap(info->btn());
    h.flush();
    const QString expected = QString::fromUtf8(c.alert);
    if (expected.isEmpty())
        EXPECT_TRUE(ScreenHarness::alertsWithButtons().isEmpty());
    else
        EXPECT_EQ(ScreenHarness::alertsWithButtons(),
                  QStringList{BundleInfo::displayName() + QLatin1Char('|') + expected});
    EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("100710")));
}

// Rule 3 asks whether a card is used and hides the card row; 1 shows the row and asks for a card
// when there is none, else confirms the doctor; 2 confirms without a row; 0 and no parameter table
// raise no alert.
INSTANTIATE_TEST_SUITE_P(
    Rules, InfoCardRuleTest,
    testing::Values(CardRuleCase{"Question", "3", true, "尊敬的用户，请确认是否使用就诊卡进行挂号|无就诊卡,有就诊卡",
                                 false},
                    CardRuleCase{"MustWithoutCard", "1", false, "请选择就诊卡|确定", true},
                    CardRuleCase{"MustWithCard", "1", true, "是否预约王建国医生|否,是", true},
                    CardRuleCase{"Optional", "2", true, "是否预约王建国医生|否,是", false},
                    CardRuleCase{"OptionalWithoutCard", "2", false, "是否预约王建国医生|否,是", false},
                    CardRuleCase{"Zero", "0", true, "", false}, CardRuleCase{"NoTable", nullptr, true, "", false}),
    [](const testing::TestParamInfo<CardRuleCase> &info) { return std::string(info.param.name); });

TEST(InfoViewControllerTest, AnOrdinaryClinicIsConfirmedAsOrdinary)
{
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}});
    answerInfo(h);
    SingleSch sch = infoSchedule();
    // A schedule whose docName is 普通门诊 is confirmed as 普通医生 instead of by the doctor's name.
    sch.docName = QStringLiteral("普通门诊");
    InfoViewController *info = openInfo(h, 1, std::nullopt, sch);
    h.flush();
    ScreenHarness::tap(info->btn());
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|是否预约普通医生")});
}

TEST(InfoViewControllerTest, SubmitsWhatTheScheduleTheSlotAndThePersonSay)
{
    struct Case
    {
        const char *name;
        QList<QPair<QString, QString>> parameters;
        std::optional<QJsonObject> slot;
        QJsonObject slotKeys;
        bool docId;
    };
    // Sharing type 2 with timeDesc sends it also as startTime and numId as both numNo and
    // appointmentNumber; type 3 sends the slot's times with timePoint as appointmentNumber, else
    // numId; type 1, and type 2 with DAY_PARTING_N_REGISTER 1, send the four keys empty.
    const Case cases[] = {
        {"grid, a described slot",
         {{"HOS_GH_TIME_SHARING_TYPE", "2"}, {"HOS_DISPLAY_BY_GROUP", "2"}},
         QJsonObject{{"numId", "7"}, {"timeDesc", "8点左右"}},
         {{"timeDesc", "8点左右"}, {"startTime", "8点左右"}, {"numNo", "7"}, {"appointmentNumber", "7"}},
         true},
        {"list, a timed slot",
         {{"HOS_GH_TIME_SHARING_TYPE", "3"}, {"HOS_DISPLAY_BY_GROUP", "1"}},
         QJsonObject{{"numId", "7"}, {"startTime", "08:00"}, {"endTime", "08:15"}, {"timePoint", "T7"}},
         {{"startTime", "08:00"}, {"endTime", "08:15"}, {"numNo", "7"}, {"appointmentNumber", "T7"}},
         false},
        {"list without a time point",
         {{"HOS_GH_TIME_SHARING_TYPE", "3"}},
         QJsonObject{{"numId", "7"}, {"startTime", "08:00"}, {"endTime", "08:15"}},
         {{"startTime", "08:00"}, {"endTime", "08:15"}, {"numNo", "7"}, {"appointmentNumber", "7"}},
         false},
        {"straight",
         {{"HOS_GH_TIME_SHARING_TYPE", "1"}},
         std::nullopt,
         {{"startTime", ""}, {"endTime", ""}, {"numNo", ""}, {"appointmentNumber", ""}},
         false},
        {"slot skipped",
         {{"HOS_GH_TIME_SHARING_TYPE", "2"}, {"DAY_PARTING_N_REGISTER", "1"}},
         QJsonObject{{"numId", "7"}, {"startTime", "08:00"}, {"endTime", "08:15"}},
         {{"startTime", ""}, {"endTime", ""}, {"numNo", ""}, {"appointmentNumber", ""}},
         false},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        QList<QPair<QString, QString>> parameters = c.parameters;
        // HOS_MUST_CARD 2 makes the tap raise the 否,是 confirmation, which closeAlerts(1) answers
        // with 是.
        parameters.append({QStringLiteral("HOS_MUST_CARD"), QStringLiteral("2")});
        ScreenHarness::setHospitalParameters(parameters);
        answerInfo(h);
        // 100710 hangs, so the screen stays busy and the request's arguments stay readable.
        h.http.hang(QStringLiteral("100710"));
        InfoViewController *info = openInfo(h, 1, c.slot);
        h.flush();
        ScreenHarness::tap(info->btn());
        ScreenHarness::closeAlerts(1); // "是"
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100710"))) << c.name;
        EXPECT_TRUE(ScreenHarness::busy(info));
        // resDate goes without slashes, 20160512; cardType and cardNumber come from the first
        // card, and fee is the shown 5.50.
        QJsonObject expected{{"sysCode", "5830264"},
                             {"hosId", "1001"},
                             {"deptId", "10011"},
                             {"schId", "P1"},
                             {"phone", "13800138000"},
                             {"psnId", "880001"},
                             {"idCard", "110101199003071234"},
                             {"name", "张三"},
                             {"cardType", "1"},
                             {"cardNumber", "0001"},
                             {"resDate", "20160512"},
                             {"ampm", "1"},
                             {"categor", "1"},
                             {"categorName", "普通门诊"},
                             {"source", "1"},
                             {"hosName", "甲医院"},
                             {"deptName", "心血管内科"},
                             {"docName", "王建国"},
                             {"appImei", DeviceIdentifier::withoutHyphens()},
                             {"resType", "1"},
                             {"fee", "5.50"}};
        // Each case's slot keys are added to the common ones, replacing any of the same name.
        for (auto it = c.slotKeys.begin(); it != c.slotKeys.end(); ++it)
            expected.insert(it.key(), it.value());
        // docId is expected only in the first case, the one with HOS_DISPLAY_BY_GROUP 2.
        if (c.docId)
            expected.insert(QStringLiteral("docId"), QStringLiteral("D1"));
        EXPECT_EQ(h.http.last(QStringLiteral("100710")).args(), expected) << c.name;
    }
}

TEST(InfoViewControllerTest, NoCardMeansEmptyCardKeysWhateverTheRule)
{
    // "无就诊卡" sends the registration at once, without a card and without asking again.
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "3"}});
    answerInfo(h);
    h.http.hang(QStringLiteral("100710"));
    InfoViewController *info = openInfo(h);
    h.flush();
    ScreenHarness::tap(info->btn());
    // Button 0 of the 无就诊卡,有就诊卡 question.
    ScreenHarness::closeAlerts(0);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100710")));
    // The card keys go as empty strings even though the user has two cards.
    EXPECT_EQ(h.http.last(QStringLiteral("100710")).args().value("cardType"), QJsonValue(""));
    EXPECT_EQ(h.http.last(QStringLiteral("100710")).args().value("cardNumber"), QJsonValue(""));
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
}

TEST(InfoViewControllerTest, WithACardTheChosenCardIsUsedAndSubmittedWithoutAskingAgain)
{
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "3"}});
    h.http.answerData(QStringLiteral("100203"), infoUser());
    // The notes are answered with an empty object, and 100207 is scripted with an empty list for
    // the chooser.
    h.http.answerData(QStringLiteral("10040401"), QJsonObject{});
    h.http.answerData(QStringLiteral("100207"), QJsonObject{{"cardList", QJsonArray{}}});
    h.http.hang(QStringLiteral("100710"));
    InfoViewController *info = openInfo(h);
    h.flush();
    ScreenHarness::tap(info->btn());
    ScreenHarness::closeAlerts(1); // "有就诊卡"
    h.flush();
    auto *cards = h.top<ChooseCardViewController>();
    ASSERT_NE(cards, nullptr);
    // On this road the screen makes itself the chooser's delegate.
    EXPECT_EQ(cards->delegate(), static_cast<ChooseCardViewControllerDelegate *>(info));
    // The chooser made another card the default one and closes.
    h.http.clearScript();
    // On the way back the screen asks for the user again; this answer holds only the 0002 card,
    // which is then sent.
    h.http.answerData(QStringLiteral("100203"), infoUser({infoCard("2", "医保卡", "0002")}));
    h.http.hang(QStringLiteral("100710"));
    // The delegate callback and the pop lead straight to 100710, with no second confirmation
    // alert.
    cards->delegate()->chooseCardThenGoToRegistrate();
    h.stack()->popViewControllerAnimated(false);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100710")));
    EXPECT_EQ(h.http.last(QStringLiteral("100710")).args().value("cardNumber"), QJsonValue("0002"));
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
}

TEST(InfoViewControllerTest, TheCardFlaggedDefaultIsShownAndSentWhateverTheListsOrder)
{
    // The chooser flags the chosen card default and leaves the list's order as it was.
    auto flagged = [](QJsonObject card, const QJsonValue &flag) {
        // The flag is inserted as given, text or number, so both "1" and 1 must count as default.
        card.insert(QStringLiteral("defaultFlag"), flag);
        return card;
    };
    struct Case
    {
        const char *name;
        QJsonArray cards;
        const char *row, *type, *number;
    };
    const Case cases[] = {
        {"second flagged",
         {flagged(infoCard("1", "诊疗卡", "0001"), "0"), flagged(infoCard("2", "医保卡", "0002"), "1")},
         "卡号=医保卡(0002)",
         "2",
         "0002"},
        {"flag as a number",
         {infoCard("1", "诊疗卡", "0001"), flagged(infoCard("2", "医保卡", "0002"), 1)},
         "卡号=医保卡(0002)",
         "2",
         "0002"},
        {"none flagged",
         {flagged(infoCard("1", "诊疗卡", "0001"), "0"), flagged(infoCard("2", "医保卡", "0002"), "0")},
         "卡号=诊疗卡(0001)",
         "1",
         "0001"},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "1"}});
        answerInfo(h, infoUser(c.cards));
        h.http.hang(QStringLiteral("100710"));
        InfoViewController *info = openInfo(h);
        h.flush();
        // personRows index 1 is the card row under HOS_MUST_CARD 1.
        EXPECT_EQ(rowTexts(info->personRows()).value(1), QString::fromUtf8(c.row)) << c.name;
        ScreenHarness::tap(info->btn());
        ScreenHarness::closeAlerts(1); // "是"
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100710"))) << c.name;
        const QJsonObject args = h.http.last(QStringLiteral("100710")).args();
        // The card sent is the one shown: the flagged one, or the first when none is flagged.
        EXPECT_EQ(args.value("cardType"), QJsonValue(QString::fromUtf8(c.type))) << c.name;
        EXPECT_EQ(args.value("cardNumber"), QJsonValue(QString::fromUtf8(c.number))) << c.name;
    }
}

TEST(InfoViewControllerTest, TheCardRowOpensTheCardChooserWithoutADelegate)
{
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "1"}});
    answerInfo(h, infoUser(QJsonArray{}));
    h.http.answerData(QStringLiteral("100207"), QJsonObject{{"cardList", QJsonArray{}}});
    InfoViewController *info = openInfo(h);
    h.flush();
    // Section 1 row 0 is the name row and pushes nothing; row 1 is the card row.
    ScreenHarness::tapRow(info->tableview(), 1, 0);
    h.flush();
    EXPECT_EQ(h.topScreen(), info);
    ScreenHarness::tapRow(info->tableview(), 1, 1);
    h.flush();
    auto *cards = h.top<ChooseCardViewController>();
    ASSERT_NE(cards, nullptr);
    // Opened from the row, the chooser has no delegate, so it has no way back into this screen's
    // booking.
    EXPECT_EQ(cards->delegate(), nullptr);
}

TEST(InfoViewControllerTest, ASuccessfulSubmissionOpensTheOrderDetail)
{
    struct Case
    {
        QList<QPair<QString, QString>> parameters;
        int ghRegType;
        const char *payType;
        const char *title;
        bool ifPay;
    };
    // Under HOS_PAYOR 1, payType 1 or 2 gives ifPay true and payType 3 false; HOS_PAYOR 2 gives
    // 预约详情 without pay; ghRegType 4 gives 预约详情 with pay.
    const Case cases[] = {{{{"HOS_PAYOR", "1"}}, 1, "2", "挂号详情", true},
                          {{{"HOS_PAYOR", "1"}}, 1, "1", "挂号详情", true},
                          {{{"HOS_PAYOR", "1"}}, 1, "3", "挂号详情", false},
                          {{{"HOS_PAYOR", "2"}}, 1, "1", "预约详情", false},
                          {{{"HOS_PAYOR", "1"}}, 4, "1", "预约详情", true}};
    for (const Case &c : cases) {
        ScreenHarness h;
        // The fake screen records kOrderProperties so the test can read what the booking handed to
        // it.
        ScreenHarness::registerFakeScreen(QStringLiteral("PaymentViewController"), kOrderProperties);
        QList<QPair<QString, QString>> parameters = c.parameters;
        parameters.append({QStringLiteral("HOS_MUST_CARD"), QStringLiteral("2")});
        ScreenHarness::setHospitalParameters(parameters);
        answerInfo(h);
        h.http.answerData(QStringLiteral("100710"),
                          QJsonObject{{"orderId", "GH1"}, {"hosReturn", "请按时就诊"}, {"payType", c.payType}});
        InfoViewController *info = openInfo(h, c.ghRegType);
        h.flush();
        ScreenHarness::tap(info->btn());
        ScreenHarness::closeAlerts(1);
        h.flush();
        ASSERT_EQ(h.topScreen()->objectName(), QStringLiteral("PaymentViewController"));
        EXPECT_EQ(h.topScreen()->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(
            propertiesOf(h.topScreen(), kOrderProperties),
            (QVariantMap{{"orderId", "GH1"}, {"hosReturn", "请按时就诊"}, {"hosId", "1001"}, {"ifPay", c.ifPay}}));
        // The busy cover is gone once the order detail is pushed.
        EXPECT_FALSE(ScreenHarness::busy(info));
    }

    // Until the order detail exists, the user is told there is nothing to show.
    ScreenHarness h;
    ScreenHarness::registerFakeScreen(QStringLiteral("PaymentViewController"), kOrderProperties);
    // switchOff makes PaymentViewController unavailable, so the screen stays on top and shows a
    // 暂无数据 toast instead.
    ScreenHarness::switchOff(QStringLiteral("PaymentViewController"));
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}});
    answerInfo(h);
    h.http.answerData(QStringLiteral("100710"), QJsonObject{{"orderId", "GH1"}});
    InfoViewController *info = openInfo(h);
    h.flush();
    ScreenHarness::tap(info->btn());
    ScreenHarness::closeAlerts(1);
    h.flush();
    EXPECT_EQ(h.topScreen(), info);
    EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("暂无数据")});
}

TEST(InfoViewControllerTest, ARefusalIsToldAndTheUserMayTryAgain)
{
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}});
    answerInfo(h);
    // A refusal carries code 1 and the service's message, shown in an alert.
    h.http.answer(QStringLiteral("100710"), QJsonObject{{"code", 1}, {"messageOut", "该号源已被他人预约"}});
    InfoViewController *info = openInfo(h);
    h.flush();
    ScreenHarness::tap(info->btn());
    ScreenHarness::closeAlerts(1);
    h.flush();
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|该号源已被他人预约")});
    EXPECT_EQ(h.topScreen(), info);
    // The screen stays and the button is enabled again, so the patient can book once more.
    EXPECT_TRUE(info->btn()->isEnabled());
}

TEST(InfoViewControllerTest, AnUnpaidOrderIsToldThenOpenedOrTheRecordsShown)
{
    struct Case
    {
        const char *needToPay;
        const char *appMode;
        const char *next;
    };
    // NEED_TO_PAY_ORDERS 1 opens the unpaid order; otherwise appMode 2 shows
    // MyRegistrationViewController and appMode 1 SingleHosMyRegistrationViewController.
    for (const Case &c : {Case{"1", "2", "PaymentViewController"}, Case{"0", "2", "MyRegistrationViewController"},
                          Case{"0", "1", "SingleHosMyRegistrationViewController"}}) {
        ScreenHarness h;
        QJsonObject config = TestEnvironment::testConfig();
        // appMode is overridden on top of the test configuration for this case only.
        config.insert(QStringLiteral("appMode"), QString::fromUtf8(c.appMode));
        AppConfig::instance().setOverrides(config);
        ScreenHarness::registerFakeScreen(QStringLiteral("PaymentViewController"), kOrderProperties);
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"NEED_TO_PAY_ORDERS", c.needToPay}});
        answerInfo(h);
        h.http.answerData(QStringLiteral("100710"),
                          QJsonObject{{"unPayforExist", "GH0"}, {"messageOut", "您有未支付的订单"}});
        InfoViewController *info = openInfo(h);
        h.flush();
        ScreenHarness::tap(info->btn());
        ScreenHarness::closeAlerts(1);
        h.flush();
        ASSERT_EQ(ScreenHarness::alertsWithButtons(),
                  QStringList{BundleInfo::displayName() + QStringLiteral("|您有未支付的订单|确定")});
        // Until the alert's 确定 is pressed the info screen stays on top.
        EXPECT_EQ(h.topScreen(), info);
        ScreenHarness::closeAlerts(0);
        h.flush();
        ASSERT_EQ(h.topScreen()->objectName(), QLatin1String(c.next)) << c.appMode;
        if (QByteArray(c.needToPay) == "1") {
            EXPECT_EQ(h.topScreen()->title(), QStringLiteral("挂号详情"));
            // The unpaid order's id, GH0, is handed to the detail with ifPay true.
            EXPECT_EQ(propertiesOf(h.topScreen(), kOrderProperties),
                      (QVariantMap{{"orderId", "GH0"}, {"hosId", "1001"}, {"ifPay", true}}));
        } else if (QByteArray(c.appMode) == "1") {
            EXPECT_NE(h.top<SingleHosMyRegistrationViewController>(), nullptr);
        } else {
            EXPECT_NE(h.top<MyRegistrationViewController>(), nullptr);
        }
    }
}

// Phones, ID and card numbers, time points and order ids some service versions
// send as JSON numbers are shown and sent on with every digit.
TEST(InfoViewControllerTest, NumbersSentAsJsonNumbersAreShownAndSentWhole)
{
    // idCard, mobile and cardNumber arrive as qint64 JSON numbers; 62220212345678901 is above 2^53
    // = 9007199254740992, where a double no longer holds every integer, so a pass through double
    // would change its last digits.
    const QJsonObject user{
        {"name", "张三"},
        {"idCard", qint64(110101199003074519)},
        {"mobile", qint64(13800138000)},
        {"cardList", QJsonArray{QJsonObject{
                         {"cardType", 1}, {"cardTypeName", "诊疗卡"}, {"cardNumber", qint64(62220212345678901)}}}}};
    const QJsonObject slot{
        {"numId", 7}, {"startTime", "08:00"}, {"endTime", "08:15"}, {"timePoint", qint64(20160512080015)}};
    for (bool unpaid : {false, true}) {
        ScreenHarness h;
        ScreenHarness::registerFakeScreen(QStringLiteral("PaymentViewController"), kOrderProperties);
        ScreenHarness::setHospitalParameters(
            {{"HOS_MUST_CARD", "2"}, {"HOS_GH_TIME_SHARING_TYPE", "3"}, {"NEED_TO_PAY_ORDERS", "1"}});
        answerInfo(h, user);
        // 2016051200000001234 is past 2^53 too, and is used both as a new order's id and as an
        // unpaid one.
        const qint64 orderId = 2016051200000001234;
        h.http.answerData(QStringLiteral("100710"),
                          unpaid ? QJsonObject{{"unPayforExist", orderId}, {"messageOut", "您有未支付的订单"}}
                                 : QJsonObject{{"orderId", orderId}});
        InfoViewController *info = openInfo(h, 1, slot);
        h.flush();
        // HOS_MUST_CARD 2 shows no card row; the ID and mobile appear with all their digits.
        EXPECT_EQ(rowTexts(info->personRows()),
                  (QStringList{"患者姓名=张三", "身份证号=110101199003074519", "手机号码=13800138000"}));
        ScreenHarness::tap(info->btn());
        ScreenHarness::closeAlerts(1);
        h.flush();
        const QJsonObject args = h.http.last(QStringLiteral("100710")).args();
        EXPECT_EQ(args.value("idCard"), QJsonValue("110101199003074519"));
        EXPECT_EQ(args.value("phone"), QJsonValue("13800138000"));
        EXPECT_EQ(args.value("cardType"), QJsonValue("1"));
        EXPECT_EQ(args.value("cardNumber"), QJsonValue("62220212345678901"));
        // numId 7 and timePoint arrive as numbers and are sent as text, the latter as
        // appointmentNumber under sharing type 3.
        EXPECT_EQ(args.value("numNo"), QJsonValue("7"));
        EXPECT_EQ(args.value("appointmentNumber"), QJsonValue("20160512080015"));
        // The unpaid road needs the alert's 确定 before the order detail opens.
        if (unpaid) {
            ScreenHarness::closeAlerts(0);
            h.flush();
        }
        ASSERT_EQ(h.topScreen()->objectName(), QStringLiteral("PaymentViewController")) << unpaid;
        EXPECT_EQ(h.topScreen()->property("orderId").toString(), QStringLiteral("2016051200000001234")) << unpaid;
    }
}

TEST(InfoViewControllerTest, AFailedUserInformationLeavesTheButtonDisabled)
{
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}});
    // The user request is refused; the notes are answered with an empty object.
    h.http.answer(QStringLiteral("100203"), QJsonObject{{"code", 1}, {"messageOut", "失败"}});
    h.http.answerData(QStringLiteral("10040401"), QJsonObject{});
    InfoViewController *info = openInfo(h);
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(info));
    EXPECT_FALSE(info->btn()->isEnabled());
    // With no person, argsDic stays empty, the rows are blank, and even calling btnClick directly
    // sends nothing and raises no alert.
    EXPECT_TRUE(info->argsDic().isEmpty());
    EXPECT_EQ(rowTexts(info->personRows()), (QStringList{"患者姓名=", "身份证号=", "手机号码="}));
    info->btnClick();
    h.flush();
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("100710")));
    // Notes without content read 暂无.
    EXPECT_EQ(info->noticeLabel()->text(), QStringLiteral("暂无"));
}

// The price shown keeps the cents of the schedule's fee or of the real cost,
// sent as text or as a JSON number, and the booking sends it as shown.
class InfoPrice : public ::testing::TestWithParam<MoneyAmounts::Amount>
{
};

TEST_P(InfoPrice, ShownAndSentToTheCent)
{
    const MoneyAmounts::Amount &amount = GetParam();
    for (const bool realCost : {false, true}) {
        SCOPED_TRACE(realCost ? "real cost" : "schedule's fee");
        ScreenHarness h;
        // IF_REAL_COST 0 asks 100727 for the real cost; 1 uses the schedule's fee and asks
        // nothing.
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"IF_REAL_COST", realCost ? "0" : "1"}});
        answerInfo(h);
        h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", amount.sent}});
        SingleSch sch = infoSchedule();
        // regFee carries the amount and fee is 0, so on the schedule road a shown amount equal to
        // amount.shown can only come from regFee.
        sch.regFee = ServiceValue::text(amount.sent);
        sch.fee = QStringLiteral("0");
        InfoViewController *info = openInfo(h, 2, std::nullopt, sch);
        h.flush();
        EXPECT_EQ(h.http.funcodes().contains(QStringLiteral("100727")), realCost);
        EXPECT_EQ(shownText(info->priceLabel()), amount.shown + QStringLiteral("元"));
        // The fee sent is the same text as the one shown.
        EXPECT_EQ(info->argsDic().value("fee"), QJsonValue(amount.shown));
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, InfoPrice, ::testing::ValuesIn(MoneyAmounts::all()),
                         [](const auto &info) { return MoneyAmounts::name(info.param); });

TEST(InfoViewControllerTest, ASameDayPriceIsTheServicesRealCostWhereTheHospitalSaysSo)
{
    struct Case
    {
        const char *realCost;
        int ghRegType;
        bool asks;
        const char *price;
    };
    // Only ghRegType 2 with IF_REAL_COST 0 asks for the real cost; its allFee 20.5 shows as 20.50,
    // while the other cases show the schedule's 5.50.
    const Case cases[] = {{"0", 2, true, "20.50"}, {"1", 2, false, "5.50"}, {"0", 1, false, "5.50"}};
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"IF_REAL_COST", c.realCost}});
        answerInfo(h);
        h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", "20.5"}});
        InfoViewController *info = openInfo(h, c.ghRegType);
        h.flush();
        EXPECT_EQ(h.http.funcodes().contains(QStringLiteral("100727")), c.asks);
        if (c.asks) {
            // resDate keeps its slashes here, and startTime and endTime are empty because no slot
            // was given.
            EXPECT_EQ(h.http.last(QStringLiteral("100727")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                                 {"hosId", "1001"},
                                                                                 {"schId", "P1"},
                                                                                 {"docId", "D1"},
                                                                                 {"deptId", "10011"},
                                                                                 {"ampm", "1"},
                                                                                 {"resDate", "2016/05/12"},
                                                                                 {"startTime", ""},
                                                                                 {"endTime", ""}}));
        }
        EXPECT_EQ(shownText(info->priceLabel()), QString::fromUtf8(c.price) + QStringLiteral("元"));
        EXPECT_EQ(info->argsDic().value("fee"), QJsonValue(QString::fromUtf8(c.price)));
        EXPECT_FALSE(ScreenHarness::busy(info));
    }

    // A refused real cost shows no amount and sends nothing without a price.
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"IF_REAL_COST", "0"}});
    answerInfo(h);
    // A refused check without a message leaves the price empty and the button disabled once the
    // cover is down.
    h.http.answer(QStringLiteral("100727"), QJsonObject{{"code", 1}});
    InfoViewController *info = openInfo(h, 2);
    h.flush();
    EXPECT_EQ(shownText(info->priceLabel()), QString());
    EXPECT_FALSE(info->btn()->isEnabled());
    EXPECT_FALSE(ScreenHarness::busy(info));
}

TEST(InfoViewControllerTest, AFailedRealCostSaysWhyAndIsAskedAgainOnTheScreen)
{
    struct Case
    {
        const char *name;
        std::function<void(FakeHttpClient &)> fail;
        const char *reason;
    };
    // A messageOut is shown as the reason; a refusal without one, a network failure or no answer
    // all show 挂号费用获取失败，请重新获取. None raises an alert.
    const Case cases[] = {
        {"refused with a message",
         [](FakeHttpClient &http) {
             http.answer("100727", QJsonObject{{"code", 1}, {"messageOut", "号源已变更"}});
         },
         "号源已变更"},
        {"refused without one",
         [](FakeHttpClient &http) {
             http.answer("100727", QJsonObject{{"code", 1}});
         },
         "挂号费用获取失败，请重新获取"},
        {"no network", [](FakeHttpClient &http) { http.fail("100727", 9999); }, "挂号费用获取失败，请重新获取"},
        {"no answer", [](FakeHttpClient &http) { http.fail("100727"); }, "挂号费用获取失败，请重新获取"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"IF_REAL_COST", "0"}});
        answerInfo(h);
        c.fail(h.http);
        InfoViewController *info = openInfo(h, 2);
        h.flush();
        EXPECT_FALSE(info->btn()->isEnabled());
        ASSERT_TRUE(info->priceFailureLabel()->isVisible());
        EXPECT_EQ(info->priceFailureLabel()->text(), QString::fromUtf8(c.reason));
        ASSERT_TRUE(info->priceRetryButton()->isVisible());
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());

        h.http.clearScript();
        h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", "20.5"}});
        // The retry asks 100727 a second time on the same screen; the new amount enables the
        // button and becomes the fee sent.
        clickThroughWindow(info->priceRetryButton());
        h.flush();
        EXPECT_EQ(h.http.count(QStringLiteral("100727")), 2);
        EXPECT_EQ(h.topScreen(), info);
        EXPECT_EQ(shownText(info->priceLabel()), QStringLiteral("20.50元"));
        EXPECT_FALSE(info->priceFailureLabel()->isVisible());
        EXPECT_TRUE(info->btn()->isEnabled());
        EXPECT_EQ(info->argsDic().value("fee"), QJsonValue(QStringLiteral("20.50")));
    }
}

// The price bar is a part of the screen: the one "重新加载" asks again for the
// price too, with the notes that got no answer beside it, and the bar's own
// "重新获取" asks again for both.
TEST(InfoViewControllerTest, OneReloadAsksAgainForThePriceAndTheRest)
{
    for (const bool fromTheBar : {false, true}) {
        SCOPED_TRACE(fromTheBar ? "the bar's 重新获取" : "the screen's 重新加载");
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"IF_REAL_COST", "0"}});
        h.http.answerData(QStringLiteral("100203"), infoUser());
        h.http.fail(QStringLiteral("100727"));
        // From the bar, the notes answer so only the price fails; otherwise the notes fail too and
        // the screen shows its load-failed view, whose reload button is used.
        if (fromTheBar)
            h.http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "请携带身份证"}});
        else
            h.http.fail(QStringLiteral("10040401"));
        InfoViewController *info = openInfo(h, 2);
        h.flush();
        QPushButton *reload = fromTheBar                    ? info->priceRetryButton()
                              : info->shownLoadFailedView() ? info->shownLoadFailedView()->reloadButton()
                                                            : nullptr;
        ASSERT_NE(reload, nullptr);
        ASSERT_TRUE(reload->isVisible());

        h.http.clearScript();
        // clearRequests empties the log, so the counts below hold only the reload's requests.
        h.http.clearRequests();
        answerInfo(h);
        h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", "20.5"}});
        clickThroughWindow(reload);
        h.flush();
        EXPECT_EQ(h.http.count(QStringLiteral("100727")), 1);
        // The screen's reload asks once for the price and once for the notes; the bar's asks only
        // for the price.
        EXPECT_EQ(h.http.count(QStringLiteral("10040401")), fromTheBar ? 0 : 1);
        EXPECT_EQ(shownText(info->priceLabel()), QStringLiteral("20.50元"));
        EXPECT_FALSE(info->priceFailureLabel()->isVisible());
        // After either reload, the price label shows the amount, its failure label is hidden and
        // no load-failed view remains.
        EXPECT_EQ(info->shownLoadFailedView(), nullptr);
        EXPECT_TRUE(info->btn()->isEnabled());
    }
}

TEST(InfoViewControllerTest, TheHomeButtonGoesBackToTheFirstScreen)
{
    ScreenHarness h;
    h.http.hang(QStringLiteral("100203"));
    h.http.hang(QStringLiteral("10040401"));
    InfoViewController *info = openInfo(h);
    h.flush();
    // popToRoot returns to the stack's root, the screen named home.
    info->popToRoot();
    h.flush();
    EXPECT_EQ(h.topScreen()->objectName(), QStringLiteral("home"));
}

TEST(InfoViewControllerTest, AChosenNumberIsShownAboveTheRowsWhereTheHospitalShowsNumbers)
{
    struct Case
    {
        const char *sharing;
        const char *showNumber;
        bool slot;
        bool shown;
    };
    // The number shows only with sharing type 2, IF_SHOW_GH_NUMBER 0 and a slot, and then reads
    // the slot's numId, 7.
    const Case cases[] = {
        {"2", "0", true, true}, {"2", "1", true, false}, {"3", "0", true, false}, {"2", "0", false, false}};
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::setHospitalParameters(
            {{"HOS_GH_TIME_SHARING_TYPE", c.sharing}, {"IF_SHOW_GH_NUMBER", c.showNumber}});
        answerInfo(h);
        InfoViewController *info =
            openInfo(h, 1, c.slot ? std::optional<QJsonObject>(QJsonObject{{"numId", "7"}}) : std::nullopt);
        h.flush();
        EXPECT_EQ(info->labelNumber()->isVisibleTo(info), c.shown) << c.sharing << c.showNumber << c.slot;
        if (c.shown) {
            EXPECT_EQ(info->labelNumber()->text(), QStringLiteral("7"));
        }
    }
}

// The price stays in sight under the chosen number while the rows and the
// notes scroll beneath them.
TEST(InfoViewControllerTest, ThePriceStaysUnderTheNumberWhileTheRowsScroll)
{
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_GH_TIME_SHARING_TYPE", "2"}, {"IF_SHOW_GH_NUMBER", "0"}});
    h.http.answerData(QStringLiteral("100203"), infoUser());
    // 400 repeats of the notes make the page taller than the window, so the scroll area has
    // somewhere to move.
    h.http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", QStringLiteral("须知").repeated(400)}});
    InfoViewController *info = openInfo(h, 1, QJsonObject{{"numId", "7"}});
    h.flush();
    ASSERT_TRUE(info->labelNumber()->isVisible());
    auto *scroll = info->findChild<QScrollArea *>(QStringLiteral("infoScroll"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the rows and notes are longer than the window";
    QWidget *window = info->window();
    const QPoint before = info->priceLabel()->mapTo(window, QPoint());

    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    // processEvents lets the scroll area move its content before positions are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(info->priceLabel()->mapTo(window, QPoint()), before);
    // The price sits at or below the number label's bottom edge.
    EXPECT_GE(before.y(), info->labelNumber()->mapTo(window, QPoint()).y() + info->labelNumber()->height());
    const QPoint centre = info->priceLabel()->mapTo(window, info->priceLabel()->rect().center());
    // childAt returning the price label at its own centre shows no scrolled row or note lies over
    // it.
    EXPECT_EQ(window->childAt(centre), info->priceLabel()) << "nothing covers the price";
}

// An amount past the fifteen digits a double holds is shown as the booking
// sends it, on either road: one text, never a double's neighbour.
TEST(InfoViewControllerTest, ALongPriceIsShownAsItIsSent)
{
    // 9007199254740993 is 2^53 + 1, which a double turns into 9007199254740992; the third amount
    // is shown to two places as .12. Each is checked on both price roads.
    const struct
    {
        const char *amount;
        const char *shown;
    } amounts[] = {{"9007199254740993", "9007199254740993.00"},
                   {"12345678901234567.89", "12345678901234567.89"},
                   {"9007199254740993.125", "9007199254740993.12"}};
    for (const auto &amount : amounts) {
        for (const bool realCost : {false, true}) {
            SCOPED_TRACE(std::string(amount.amount) + (realCost ? " real cost" : " schedule's fee"));
            ScreenHarness h;
            ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"IF_REAL_COST", realCost ? "0" : "1"}});
            answerInfo(h);
            h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", amount.amount}});
            // 100710 hangs so the booking's arguments can be read after the tap.
            h.http.hang(QStringLiteral("100710"));
            SingleSch sch = infoSchedule();
            sch.regFee = QString::fromLatin1(amount.amount);
            sch.fee = QStringLiteral("0");
            InfoViewController *info = openInfo(h, 2, std::nullopt, sch);
            h.flush();
            const QString shown = QString::fromLatin1(amount.shown);
            EXPECT_EQ(shownText(info->priceLabel()), shown + QStringLiteral("元"));
            ScreenHarness::tapInWindow(info->btn());
            ScreenHarness::closeAlerts(1); // "是"
            ASSERT_TRUE(h.waitForRequest(QStringLiteral("100710")));
            // The fee sent is the same text as the one shown, digit for digit.
            EXPECT_EQ(h.http.last(QStringLiteral("100710")).args().value("fee"), QJsonValue(shown));
        }
    }
}

namespace {

// Asked leaves the check pending, Refused answers code 1 with 号源已变更, Unanswered fails the request.
enum class PriceCheck { Asked, Refused, Unanswered };

void scriptPriceCheck(FakeHttpClient &http, PriceCheck check)
{
    switch (check) {
    case PriceCheck::Asked:
        http.hang(QStringLiteral("100727"));
        break;
    case PriceCheck::Refused:
        http.answer(QStringLiteral("100727"), QJsonObject{{"code", 1}, {"messageOut", "号源已变更"}});
        break;
    case PriceCheck::Unanswered:
        http.fail(QStringLiteral("100727"));
        break;
    }
}

// No amount, no fee, and 立即挂号 books nothing, pressed as a patient does.
void expectNoPriceAndNoBooking(ScreenHarness &h, InfoViewController *info)
{
    // No amount is shown, fee() is empty and argsDic carries no fee key.
    EXPECT_EQ(shownText(info->priceLabel()), QString());
    EXPECT_EQ(info->fee(), std::nullopt);
    EXPECT_FALSE(info->argsDic().contains(QStringLiteral("fee")));
    EXPECT_FALSE(info->btn()->isEnabled());
    // The tap goes through the window, so the disabled button must stop a real press, not only a
    // direct call.
    ScreenHarness::tapInWindow(info->btn());
    h.flush();
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("100710")));
}

} // namespace

// While the price check is on its way, refused or unanswered, the price is
// unknown: on the first check, and on a check again over an earlier answer
// (the card chooser opened from the card row, then back). Answered again,
// the new price shows and is booked.
TEST(InfoViewControllerTest, NoAmountAndNoBookingWhileThePriceIsUnknown)
{
    for (const bool overAnEarlierAnswer : {false, true}) {
        for (const PriceCheck check : {PriceCheck::Asked, PriceCheck::Refused, PriceCheck::Unanswered}) {
            SCOPED_TRACE(std::string(overAnEarlierAnswer ? "checked again" : "first check") + " "
                         + std::to_string(int(check)));
            ScreenHarness h;
            ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "1"}, {"IF_REAL_COST", "0"}});
            answerInfo(h);
            h.http.answerData(QStringLiteral("100207"), QJsonObject{{"cardList", QJsonArray{}}});
            // Checked again: the first check answers 20.5, and the outcome under test is scripted
            // only once the chooser is open, for the check made on the way back.
            if (overAnEarlierAnswer)
                h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", "20.5"}});
            else
                scriptPriceCheck(h.http, check);
            InfoViewController *info = openInfo(h, 2);
            h.flush();
            if (overAnEarlierAnswer) {
                ASSERT_EQ(shownText(info->priceLabel()), QStringLiteral("20.50元"));
                // HOS_MUST_CARD 1 puts the card row at section 1 row 1.
                ScreenHarness::tapRow(info->tableview(), 1, 1); // 卡号
                h.flush();
                ASSERT_NE(h.top<ChooseCardViewController>(), nullptr);
                h.http.clearScript();
                answerInfo(h);
                scriptPriceCheck(h.http, check);
                h.stack()->popViewControllerAnimated(false);
                h.flush();
                ASSERT_EQ(h.topScreen(), info);
                // Coming back from the chooser asks 100727 a second time.
                ASSERT_EQ(h.http.count(QStringLiteral("100727")), 2);
            }
            // The failure label shows for a refusal or no answer, but not while the check is still
            // pending.
            EXPECT_EQ(info->priceFailureLabel()->isVisible(), check != PriceCheck::Asked);
            expectNoPriceAndNoBooking(h, info);
            // A pending check never resolves here, so there is nothing to retry.
            if (check == PriceCheck::Asked)
                continue;

            h.http.clearScript();
            h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", "30"}});
            h.http.hang(QStringLiteral("100710"));
            ScreenHarness::tapInWindow(info->priceRetryButton());
            h.flush();
            // Answered again with 30, the price shows 30.00 and is the fee booked.
            EXPECT_EQ(shownText(info->priceLabel()), QStringLiteral("30.00元"));
            ASSERT_TRUE(info->btn()->isEnabled());
            ScreenHarness::tapInWindow(info->btn());
            ScreenHarness::closeAlerts(1); // "是"
            ASSERT_TRUE(h.waitForRequest(QStringLiteral("100710")));
            EXPECT_EQ(h.http.last(QStringLiteral("100710")).args().value("fee"), QJsonValue(QStringLiteral("30.00")));
        }
    }
}

// A price check answered without a usable allFee gives no price: no amount
// is shown, never 0.00, and 立即挂号 books nothing; the price bar says the
// check failed and asks again. A schedule whose fee is no amount gives none
// either.
TEST(InfoViewControllerTest, APriceThatIsNoAmountShowsNoneAndBooksNothing)
{
    const struct
    {
        const char *name;
        // An undefined value means the reply has no data key at all.
        QJsonValue data; // undefined: no data
    } answers[] = {
        {"an amount with its unit", QJsonObject{{"allFee", " 7元"}}},
        {"free in words", QJsonObject{{"allFee", "免费"}}},
        {"not a number", QJsonObject{{"allFee", "NaN"}}},
        {"past any amount", QJsonObject{{"allFee", "1e400"}}},
        {"an empty amount", QJsonObject{{"allFee", ""}}},
        {"a word", QJsonObject{{"allFee", "abc"}}},
        {"a null amount", QJsonObject{{"allFee", QJsonValue()}}},
        {"no amount", QJsonObject{{"regFee", "20.5"}}},
        {"an empty object", QJsonObject{}},
        {"no data", QJsonValue(QJsonValue::Undefined)},
    };
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.name);
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"IF_REAL_COST", "0"}});
        answerInfo(h);
        // With no data, the reply is code 0 alone.
        if (answer.data.isUndefined())
            h.http.answer(QStringLiteral("100727"), QJsonObject{{"code", 0}});
        else
            h.http.answerData(QStringLiteral("100727"), answer.data);
        InfoViewController *info = openInfo(h, 2);
        h.flush();
        // Each bad answer is asked once; none of them shows an amount or 0.00.
        ASSERT_EQ(h.http.count(QStringLiteral("100727")), 1);
        EXPECT_TRUE(info->priceFailureLabel()->isVisible());
        EXPECT_TRUE(info->priceRetryButton()->isVisible());
        expectNoPriceAndNoBooking(h, info);
    }
    // On the schedule road the same texts in regFee give no price either, and 100727 is never
    // asked.
    for (const char *regFee : {" 7元", "免费", "NaN", "1e400", "", "abc"}) {
        SCOPED_TRACE(std::string("the schedule's fee ") + regFee);
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"IF_REAL_COST", "1"}});
        answerInfo(h);
        SingleSch sch = infoSchedule();
        sch.regFee = QString::fromUtf8(regFee);
        InfoViewController *info = openInfo(h, 2, std::nullopt, sch);
        h.flush();
        EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("100727")));
        expectNoPriceAndNoBooking(h, info);
    }
}

// The card chooser's road to booking waits for the price checked again on
// the way back: refused, nothing is booked, and once answered the patient
// books at the new price, not the chooser on its own.
TEST(InfoViewControllerTest, TheCardChoosersBookingWaitsForAPriceAnsweredAgain)
{
    ScreenHarness h;
    ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "3"}, {"IF_REAL_COST", "0"}});
    answerInfo(h);
    h.http.answerData(QStringLiteral("100207"), QJsonObject{{"cardList", QJsonArray{}}});
    h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", "20.5"}});
    InfoViewController *info = openInfo(h, 2);
    h.flush();
    ScreenHarness::tapInWindow(info->btn());
    // Button 1 of the question, 有就诊卡, pushes the chooser with this screen as its delegate.
    ScreenHarness::closeAlerts(1); // "有就诊卡"
    h.flush();
    auto *cards = h.top<ChooseCardViewController>();
    ASSERT_NE(cards, nullptr);

    h.http.clearScript();
    answerInfo(h);
    // The check on the way back is refused, so the chooser's callback must not book.
    h.http.answer(QStringLiteral("100727"), QJsonObject{{"code", 1}, {"messageOut", "号源已变更"}});
    cards->delegate()->chooseCardThenGoToRegistrate();
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    ASSERT_EQ(h.topScreen(), info);
    // The bar shows the refusal's own message.
    EXPECT_EQ(info->priceFailureLabel()->text(), QStringLiteral("号源已变更"));
    expectNoPriceAndNoBooking(h, info);

    h.http.clearScript();
    h.http.answerData(QStringLiteral("100727"), QJsonObject{{"allFee", "30"}});
    h.http.hang(QStringLiteral("100710"));
    ScreenHarness::tapInWindow(info->priceRetryButton());
    h.flush();
    EXPECT_EQ(shownText(info->priceLabel()), QStringLiteral("30.00元"));
    EXPECT_TRUE(info->btn()->isEnabled());
    // The answered retry enables the button but books nothing on its own; the patient's tap does.
    EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("100710")));
    ScreenHarness::tapInWindow(info->btn());
    // Button 0, 无就诊卡, books at once, at the new price 30.00.
    ScreenHarness::closeAlerts(0); // "无就诊卡"
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100710")));
    EXPECT_EQ(h.http.last(QStringLiteral("100710")).args().value("fee"), QJsonValue(QStringLiteral("30.00")));
}

// The booking's own words (an unpaid order's message, the hospital's word on
// the new order) reach the patient cleaned, however they came.
TEST(InfoViewControllerTest, TheBookingsOwnWordsAreShownCleaned)
{
    for (const bool unpaid : {true, false}) {
        SCOPED_TRACE(unpaid ? "an unpaid order" : "a new order");
        ScreenHarness h;
        ScreenHarness::registerFakeScreen(QStringLiteral("PaymentViewController"), kOrderProperties);
        ScreenHarness::setHospitalParameters({{"HOS_MUST_CARD", "2"}, {"NEED_TO_PAY_ORDERS", "1"}});
        answerInfo(h);
        // UnrulyWords gives the raw text sent and the text expected on screen, for the unpaid
        // order's alert and for hosReturn handed to the order detail.
        h.http.answerData(QStringLiteral("100710"),
                          unpaid ? QJsonObject{{"unPayforExist", "GH0"}, {"messageOut", UnrulyWords::sent()}}
                                 : QJsonObject{{"orderId", "GH1"}, {"hosReturn", UnrulyWords::sent()}});
        InfoViewController *info = openInfo(h);
        h.flush();
        ScreenHarness::tapInWindow(info->btn());
        ScreenHarness::closeAlerts(1); // "是"
        h.flush();
        if (unpaid) {
            EXPECT_EQ(ScreenHarness::alerts(),
                      QStringList{BundleInfo::displayName() + QLatin1Char('|') + UnrulyWords::shown()});
        } else {
            ASSERT_EQ(h.topScreen()->objectName(), QStringLiteral("PaymentViewController"));
            EXPECT_EQ(h.topScreen()->property("hosReturn").toString(), UnrulyWords::shown());
        }
    }
}
