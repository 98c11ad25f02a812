/*
 * Tests the order-detail state of a registration: its rows, status text, buttons, heights and
 * actions before and after an answer is applied, and the payment window's ticks. Each case builds
 * a PaymentOrderState from an opener, an app mode and a hospital context, may read its first
 * output, then applies a mapped answer and reads again. apply returns whether the payment
 * count-down starts. refunded, cancelled and timedOut change the state later without a new answer.
 */
#include "PaymentsTestSupport.h"

#include "common/PaymentWindowRule.h"
#include "payments/models/PaymentOrderState.h"
#include "platform/json/JsonModelMapper.h"

#include <gtest/gtest.h>

using namespace PaymentsTest;
using Row = PaymentOrderState::Row;
using Button = PaymentOrderState::Button;

namespace {

SingleRegistration record(const QJsonObject &fields = {})
{
    // Maps orderAnswer, built with these fields, into the model; value() takes the mapped record
    // as given.
    return JsonModelMapper::fromJson<SingleRegistration>(orderAnswer(fields)).value();
}

// What the screen reads when it builds or applies: the chosen hospital's
// parameters, the fee row's title among them, and the signed-in person's name.
PaymentOrderState::Context context(const QList<QPair<QString, QString>> &parameters)
{
    // A later pair with the same code replaces an earlier one; without
    // REGISTER_AMOUNT_DISP_CONTENT the fee title is empty, as the first variant case shows.
    QHash<QString, QString> texts;
    for (const auto &[code, value] : parameters)
        texts.insert(code, value);
    return {HospitalParameters(texts), texts.value(QStringLiteral("REGISTER_AMOUNT_DISP_CONTENT")),
            QStringLiteral("张三")};
}

PaymentOrderState::Opener opener(const QString &number = QString(), bool ifPay = false)
{
    // Order GH1 at hospital 1001; number is the opener's sequence number, and ifPay asks for the
    // count-down row before any answer.
    return {QStringLiteral("GH1"), QStringLiteral("1001"), number, ifPay};
}

} // namespace

TEST(PaymentOrderStateTest, RowsBeforeAndAfterTheAnswer)
{
    const PaymentOrderState::Context hospital =
        context({{"REGISTER_AMOUNT_DISP_CONTENT", "挂号费"}, {"IF_TREATMENT_NO", "1"}});
    // App mode 2 keeps the hospital row first; mode 1 drops it, as
    // RowVariantsByParametersAndRecord shows.
    PaymentOrderState state(opener(), 2, hospital);
    // Before the answer every row has its title and empty content; the fee row's title comes from
    // the parameter, and only that row is marked as an amount.
    const QList<Row> empty{{"预约医院", ""}, {"预约科室", ""}, {"预约医生", ""},
                           {"门诊时间", ""}, {"门诊类型", ""}, {"挂号费", "", "", true}};
    EXPECT_EQ(state.visitRows(), empty);
    EXPECT_EQ(state.patientRows(), (QList<Row>{{"患者姓名", ""}, {"卡号", ""}, {"身份证号", ""}, {"手机号码", ""}}));

    // hisResult becomes the note of the time row, not a row of its own; IF_TREATMENT_NO 1 leaves
    // no treatment-number row.
    state.apply(record({{"hisResult", "请提前30分钟到院"}}), hospital);
    EXPECT_EQ(state.visitRows(), (QList<Row>{{"预约医院", "甲医院"},
                                             {"预约科室", "心血管内科"},
                                             {"预约医生", "王建国"},
                                             {"门诊时间", "2026/12/15  周二  下午", "请提前30分钟到院"},
                                             {"门诊类型", "专家门诊"},
                                             {"挂号费", "12.50元", "", true}}));
    // The card row joins the card number to its type in brackets.
    EXPECT_EQ(state.patientRows(), (QList<Row>{{"患者姓名", "张三"},
                                               {"卡号", "0012345678(就诊卡)"},
                                               {"身份证号", "110101199003071234"},
                                               {"手机号码", "13800138000"}}));
}

TEST(PaymentOrderStateTest, RowVariantsByParametersAndRecord)
{
    struct Case
    {
        const char *name;
        QList<QPair<QString, QString>> parameters;
        int appMode;
        QJsonObject fields;
        QStringList visitTitles;
        QStringList patientTitlesBefore;
        QStringList patientTitlesAfter;
        QString amount;
    };
    const QStringList fourPatient{"患者姓名", "卡号", "身份证号", "手机号码"};
    const QStringList threePatient{"患者姓名", "身份证号", "手机号码"};
    // Titles come in order. The treatment-number row, present whenever IF_TREATMENT_NO is not 1,
    // comes last, after the fee row, whose title is empty without REGISTER_AMOUNT_DISP_CONTENT.
    // HOS_MUST_CARD 2 drops the card row both before and after the answer.
    const Case cases[] = {
        {"no parameters: an unnamed treatment-number row",
         {},
         2,
         {},
         {"预约医院", "预约科室", "预约医生", "门诊时间", "门诊类型", "", ""},
         fourPatient,
         fourPatient,
         "12.50元"},
        {"treatment number named, single-hospital build",
         {{"IF_TREATMENT_NO", "0"}, {"TREATMENT_CONTENT", "就诊号"}, {"REGISTER_AMOUNT_DISP_CONTENT", "诊金"}},
         1,
         {},
         {"预约科室", "预约医生", "门诊时间", "门诊类型", "诊金", "就诊号"},
         fourPatient,
         fourPatient,
         "12.50元"},
        {"card not required, record without card type",
         {{"HOS_MUST_CARD", "2"}, {"IF_TREATMENT_NO", "1"}},
         2,
         {{"medicalCardType", ""}, {"fee", QJsonValue()}},
         {"预约医院", "预约科室", "预约医生", "门诊时间", "门诊类型", ""},
         threePatient,
         threePatient,
         ""},
        {"a fee that is no amount shows none, never its leading number",
         {{"IF_TREATMENT_NO", "1"}},
         2,
         {{"fee", "7.005元"}},
         {"预约医院", "预约科室", "预约医生", "门诊时间", "门诊类型", ""},
         fourPatient,
         fourPatient,
         ""},
        {"a fee whose nearest double lies below the half cent",
         {{"IF_TREATMENT_NO", "1"}},
         2,
         {{"fee", " 7.005 "}},
         {"预约医院", "预约科室", "预约医生", "门诊时间", "门诊类型", ""},
         fourPatient,
         fourPatient,
         "7.00元"},
    };
    for (const Case &c : cases) {
        const PaymentOrderState::Context hospital = context(c.parameters);
        // A fresh state for each case, built from the same context later passed to apply.
        PaymentOrderState state(opener(), c.appMode, hospital);
        auto titles = [](const QList<Row> &rows) {
            QStringList out;
            for (const Row &row : rows)
                out << row.title;
            return out;
        };
        EXPECT_EQ(titles(state.patientRows()), c.patientTitlesBefore) << c.name;
        state.apply(record(c.fields), hospital);
        EXPECT_EQ(titles(state.visitRows()), c.visitTitles) << c.name;
        EXPECT_EQ(titles(state.patientRows()), c.patientTitlesAfter) << c.name;
        // Only the row marked isAmount is checked. A null fee or 7.005元 shows empty rather than
        // its leading number. ' 7.005 ' is trimmed and parsed to the double just below 7.005, so
        // rounding to cents gives 7.00元.
        for (const Row &row : state.visitRows())
            if (row.isAmount) {
                EXPECT_EQ(row.content, c.amount) << c.name;
            }
        // Any case not setting IF_TREATMENT_NO to 1 has the treatment row last, filled from the
        // answer with N88.
        const bool treatmentRow =
            !c.parameters.contains(qMakePair(QStringLiteral("IF_TREATMENT_NO"), QStringLiteral("1")));
        if (treatmentRow) {
            EXPECT_EQ(state.visitRows().last().content, QStringLiteral("N88")) << c.name;
        }
    }
}

TEST(PaymentOrderStateTest, WhatEachStatusShows)
{
    struct Case
    {
        const char *orderStatus;
        const char *registerType;
        const char *payMode;
        const char *leaveCommentsOpen;
        QString status;
        Button pay;
        Button word;
        int area;
        int countDown;
        bool starts;
        bool qr;
    };
    // Columns after the status text: the pay-or-cancel button, the leave-word button, the
    // buttons-area height, the count-down height, whether apply starts the count-down, and whether
    // a QR code is offered.
    const Button none{false, ""};
    const Button word{true, "我要留言"};
    const Button view{true, "查看留言"};
    // 95 goes with an unpaid order's 去支付, 55 with any other visible button, 0 with none. Pay mode
    // 2 keeps 10/1 from counting down, yet 60/2 still does. IF_LEAVE_COMMENTS_OPEN 1 hides the
    // leave-word button but keeps its title. Registered or passed orders under pay mode 2 offer
    // the QR code.
    const Case cases[] = {
        {"10", "1", "1", "0", "未付费", {true, "去支付"}, word, 95, 27, true, false},
        {"10", "1", "2", "0", "未付费", {true, "去支付"}, word, 95, 0, false, false},
        {"60", "2", "2", "0", "未付费", {true, "去支付"}, word, 95, 27, true, false},
        {"10", "1", "1", "1", "未付费", {true, "去支付"}, {false, "我要留言"}, 95, 27, true, false},
        {"50", "1", "1", "0", "已挂号", {true, "申请退号"}, word, 55, 0, false, false},
        {"50", "1", "2", "0", "已挂号", none, {false, "我要留言"}, 0, 0, false, true},
        {"80", "1", "2", "0", "已过号", none, view, 55, 0, false, true},
        {"80", "1", "1", "1", "已过号", none, {false, "查看留言"}, 0, 0, false, false},
        {"0", "4", "1", "0", "已预约", {true, "取消预约"}, word, 55, 0, false, false},
        {"51", "2", "1", "0", "已挂号", {true, "申请退号"}, word, 55, 0, false, false},
        {"70", "1", "1", "0", "已就诊", none, view, 55, 0, false, false},
        {"40", "1", "1", "0", "已退号", none, view, 55, 0, false, false},
        {"21", "1", "1", "0", "已取消", none, view, 55, 0, false, false},
        {"20", "1", "1", "0", "失败", none, {false, "我要留言"}, 0, 0, false, false},
        {"90", "1", "1", "0", "停诊", none, {false, "我要留言"}, 0, 0, false, false},
        {"99", "1", "1", "0", "未知", none, {false, "我要留言"}, 0, 0, false, false},
    };
    for (const Case &c : cases) {
        const PaymentOrderState::Context hospital =
            context({{"PAY_MODE", c.payMode}, {"IF_LEAVE_COMMENTS_OPEN", c.leaveCommentsOpen}, {"HOS_PAYOR", "1"}});
        // ifPay is true, so any zero count-down height in the table comes from the answer, not the
        // opener.
        PaymentOrderState state(opener({}, true), 2, hospital);
        const bool starts =
            state.apply(record({{"orderStatus", c.orderStatus}, {"registerType", c.registerType}}), hospital);
        const std::string row = std::string(c.orderStatus) + "/" + c.registerType + "/" + c.payMode;
        EXPECT_EQ(state.statusText(), c.status) << row;
        EXPECT_EQ(state.payOrCancelButton(), c.pay) << row;
        EXPECT_EQ(state.leaveWordButton(), c.word) << row;
        EXPECT_EQ(state.buttonsAreaHeight(), c.area) << row;
        EXPECT_EQ(state.countDownHeight(), c.countDown) << row;
        EXPECT_EQ(starts, c.starts) << row;
        EXPECT_EQ(state.offersQrCode(), c.qr) << row;
    }
}

TEST(PaymentOrderStateTest, BookedSameDayLeavesOnlyTheLeaveWordButton)
{
    // HOS_PAYOR 2 takes away the button that refunds a booked 0/2 order under HOS_PAYOR 1 (see
    // TheButtonsActionFollowsTheOrder).
    const PaymentOrderState::Context hospital = context({{"HOS_PAYOR", "2"}});
    PaymentOrderState state(opener(), 2, hospital);
    state.apply(record({{"orderStatus", "0"}, {"registerType", "2"}}), hospital);
    EXPECT_EQ(state.statusText(), QStringLiteral("已预约"));
    EXPECT_FALSE(state.payOrCancelButton().visible);
    EXPECT_EQ(state.leaveWordButton(), (Button{true, "我要留言"}));
    EXPECT_EQ(state.buttonsAreaHeight(), 55);
}

TEST(PaymentOrderStateTest, SequenceNumberFollowsTheParameter)
{
    struct Case
    {
        const char *showNumber;
        const char *openerNumber;
        const char *recordNumber;
        bool shownAtLoad;
        bool shownAfter;
        const char *textAfter;
    };
    // IF_SHOW_GH_NUMBER 0 or empty shows the number and takes the answer's; when the answer has
    // none, the number is hidden but the opener's text stays. 1 hides it throughout. 2 shows it
    // but keeps the opener's number over the answer's.
    const Case cases[] = {
        {"0", "", "12", true, true, "12"},   {"0", "7", "", true, false, "7"},  {"", "7", "15", true, true, "15"},
        {"1", "7", "15", false, false, "7"}, {"2", "7", "15", true, true, "7"},
    };
    for (const Case &c : cases) {
        const PaymentOrderState::Context hospital = context({{"IF_SHOW_GH_NUMBER", c.showNumber}});
        PaymentOrderState state(opener(c.openerNumber), 2, hospital);
        EXPECT_EQ(state.showsNumber(), c.shownAtLoad) << c.showNumber;
        // At load the text is the opener's in every case, whatever the parameter.
        EXPECT_EQ(state.numberText(), QString::fromUtf8(c.openerNumber));
        state.apply(record({{"appointmentNumber", c.recordNumber}}), hospital);
        EXPECT_EQ(state.showsNumber(), c.shownAfter) << c.showNumber << "/" << c.recordNumber;
        EXPECT_EQ(state.numberText(), QString::fromUtf8(c.textAfter)) << c.showNumber;
    }
}

TEST(PaymentOrderStateTest, CountDownRowFromTheOpenerUntilTheAnswer)
{
    const PaymentOrderState::Context hospital = context({});
    // Before any answer the row follows the opener's ifPay alone: 27 with it, 0 without.
    EXPECT_EQ(PaymentOrderState(opener({}, true), 2, hospital).countDownHeight(), 27);
    PaymentOrderState plain(opener({}, false), 2, hospital);
    EXPECT_EQ(plain.countDownHeight(), 0);
    EXPECT_FALSE(plain.payOrCancelButton().visible) << "nothing to pay before the order is known";
    EXPECT_EQ(plain.buttonsAreaHeight(), 0);
    // The default answer starts the count-down, so the row appears once it is applied.
    EXPECT_TRUE(plain.apply(record(), hospital));
    EXPECT_EQ(plain.countDownHeight(), 27);
}

// An unpaid order without both its creation and the service's time has no
// window that can be known: no count-down row and none started, the order
// still paid with 去支付, under either payment mode.
TEST(PaymentOrderStateTest, NoWindowWithoutBothTimes)
{
    // Null, empty, date-only or unparsable times; each entry breaks one of the two times while the
    // other stays as orderAnswer gives it.
    const QJsonObject broken[] = {
        {{"createTime", QJsonValue::Null}}, {{"createTime", ""}}, {{"createTime", "2026/12/12"}},
        {{"serverTime", QJsonValue::Null}}, {{"serverTime", ""}}, {{"serverTime", "NaN"}},
    };
    for (const char *payMode : {"1", "2"}) {
        for (const QJsonObject &fields : broken) {
            SCOPED_TRACE(std::string(payMode) + " " + fields.keys().first().toStdString());
            const PaymentOrderState::Context hospital = context({{"PAY_MODE", payMode}});
            PaymentOrderState state(opener({}, true), 2, hospital);
            QJsonObject unpaid = fields;
            unpaid.insert("registerType", "2");
            // apply reports no count-down started, yet the pay button remains with its title.
            EXPECT_FALSE(state.apply(record(unpaid), hospital));
            EXPECT_EQ(state.countDownHeight(), 0);
            EXPECT_EQ(state.payOrCancelButton(), (Button{true, QStringLiteral("去支付")}));
        }
    }
}

TEST(PaymentOrderStateTest, RefundAndCancellationOutcomes)
{
    struct Case
    {
        const char *orderStatus;
        const char *registerType;
        bool refund;
        const char *statusText;
    };
    // The refund reads 已退号; a cancellation reads 已取消 for 10/1 and 0/4 but 已退号 for 0/1.
    const Case cases[] = {
        {"50", "1", true, "已退号"},
        {"10", "1", false, "已取消"},
        {"0", "4", false, "已取消"},
        {"0", "1", false, "已退号"},
    };
    for (const Case &c : cases) {
        // IF_LEAVE_COMMENTS_OPEN 1 hides the leave-word button, so once the pay-or-cancel button
        // goes too, the area is 0.
        const PaymentOrderState::Context hospital = context({{"IF_LEAVE_COMMENTS_OPEN", "1"}, {"HOS_PAYOR", "1"}});
        PaymentOrderState state(opener({}, true), 2, hospital);
        state.apply(record({{"orderStatus", c.orderStatus}, {"registerType", c.registerType}}), hospital);
        if (c.refund) {
            state.refunded();
            EXPECT_EQ(state.buttonsAreaHeight(), 55) << "kept until the notice is dismissed";
            state.refundNoticeDismissed();
        } else {
            state.cancelled();
        }
        EXPECT_EQ(state.statusText(), c.statusText) << c.orderStatus;
        EXPECT_EQ(state.countDownHeight(), 0);
        EXPECT_FALSE(state.payOrCancelButton().visible);
        EXPECT_EQ(state.leaveWordButton().title, QStringLiteral("查看留言"));
        EXPECT_EQ(state.buttonsAreaHeight(), 0) << "both buttons hidden";
        EXPECT_EQ(state.record()->orderStatus, QString::fromLatin1(c.orderStatus)) << "the record is kept";
    }
}

TEST(PaymentOrderStateTest, PrePaymentOnlyWhereTheHospitalTakesPayments)
{
    struct Case
    {
        const char *payMode;
        const char *registerType;
        bool needs;
    };
    // Only pay mode 2 with register type 1 needs pre-payment; register type 2, pay mode 1 or an
    // empty pay mode do not.
    for (const Case &c : {Case{"2", "1", true}, Case{"2", "2", false}, Case{"1", "1", false}, Case{"", "3", false}}) {
        const PaymentOrderState::Context hospital = context({{"PAY_MODE", c.payMode}});
        PaymentOrderState state(opener(), 2, hospital);
        state.apply(record({{"registerType", c.registerType}}), hospital);
        EXPECT_EQ(state.needsPrePayment(), c.needs) << c.payMode << "/" << c.registerType;
    }
}

TEST(PaymentOrderStateTest, PaymentWindowFromTheAnswersTimes)
{
    struct Case
    {
        const char *serverTime;
        QStringList ticks;
        bool timesOut;
    };
    // Each tick takes one second off the time left, the first tick included. So 10:00:00 reads
    // 29分59秒 and 10:27:54 reads 02分05秒. From 10:29:59 on, the first tick already reports the time
    // out rather than showing 00分00秒.
    const Case cases[] = {
        {"2026/12/12 10:00:00", {"29分59秒后未支付订单将失效！", "29分58秒后未支付订单将失效！"}, false},
        {"2026/12/12 10:27:54", {"02分05秒后未支付订单将失效！"}, false},
        {"2026/12/12 10:29:58", {"00分01秒后未支付订单将失效！", "订单支付超时，请重新下单"}, true},
        {"2026/12/12 10:29:59", {"订单支付超时，请重新下单"}, true},
        {"2026/12/12 11:00:00", {"订单支付超时，请重新下单"}, true},
    };
    for (const Case &c : cases) {
        const SingleRegistration r = record({{"serverTime", c.serverTime}});
        PaymentWindowRule rule;
        // Both times come from the mapped answer: createTime as orderAnswer gives it, and
        // serverTime from the case.
        rule.start(r.createTime, r.serverTime);
        QStringList shown;
        bool timedOut = false;
        // Ticks as many times as the case expects texts; timedOut keeps the last tick's flag.
        for (int i = 0; i < c.ticks.size(); ++i) {
            const PaymentWindowRule::Tick tick = rule.tick();
            shown << tick.text;
            timedOut = tick.timedOut;
        }
        EXPECT_EQ(shown, c.ticks) << c.serverTime;
        EXPECT_EQ(timedOut, c.timesOut) << c.serverTime;
    }
}

TEST(PaymentOrderStateTest, TheButtonsActionFollowsTheOrder)
{
    using Action = PaymentOrderState::Action;
    struct Case
    {
        const char *orderStatus;
        const char *registerType;
        const char *payMode;
        Action action;
    };
    // 50/1 refunds under pay mode 1 but has no action under pay mode 2; 0/4 cancels the booking
    // while 0/2 refunds.
    const Case cases[] = {
        {"10", "1", "1", Action::Pay},    {"60", "2", "2", Action::Pay},  {"50", "1", "1", Action::Refund},
        {"51", "2", "1", Action::Refund}, {"50", "1", "2", Action::None}, {"0", "4", "1", Action::CancelBooking},
        {"0", "2", "1", Action::Refund},  {"70", "1", "1", Action::None}, {"40", "1", "1", Action::None},
        {"99", "1", "1", Action::None},
    };
    for (const Case &c : cases) {
        const PaymentOrderState::Context hospital = context({{"PAY_MODE", c.payMode}, {"HOS_PAYOR", "1"}});
        PaymentOrderState state(opener({}, true), 2, hospital);
        EXPECT_EQ(state.payOrCancelAction(), Action::None) << "nothing before the order is known";
        state.apply(record({{"orderStatus", c.orderStatus}, {"registerType", c.registerType}}), hospital);
        const std::string row = std::string(c.orderStatus) + "/" + c.registerType + "/" + c.payMode;
        EXPECT_EQ(state.payOrCancelAction(), c.action) << row;
        // The button is visible exactly when there is an action, and titleOf gives its title.
        EXPECT_EQ(state.payOrCancelButton(), (Button{c.action != Action::None, PaymentOrderState::titleOf(c.action)}))
            << row;
    }
}

TEST(PaymentOrderStateTest, AHiddenButtonKeepsItsActionUntilTheNextAnswer)
{
    using Action = PaymentOrderState::Action;
    const PaymentOrderState::Context hospital = context({{"PAY_MODE", "1"}, {"HOS_PAYOR", "1"}});
    PaymentOrderState state(opener({}, true), 2, hospital);
    state.apply(record({{"orderStatus", "10"}, {"registerType", "1"}}), hospital);
    // timedOut hides the pay button but leaves Pay as the action; the next apply, with status 70,
    // replaces it with None.
    state.timedOut();
    EXPECT_FALSE(state.payOrCancelButton().visible);
    EXPECT_EQ(state.payOrCancelAction(), Action::Pay);
    state.apply(record({{"orderStatus", "70"}, {"registerType", "1"}}), hospital);
    EXPECT_EQ(state.payOrCancelAction(), Action::None);
}
