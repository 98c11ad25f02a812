/*
 * Pins the pure rules behind the order detail screen with tables of cases. RegistrationRefundRule
 * picks the first step of a refund or cancel tap from two hospital settings and the booking's
 * register type, derives the refund deadline from the visit date, compares the service time with
 * it as text, and supplies wordings, funcodes and request arguments. PayAddress picks the pay desk
 * base from the stored hospital parameter table and the chosen hospital id. It then builds each
 * pay page with the order id kept as a single encoded query value.
 */
#include "PaymentsTestSupport.h"

#include "common/PayAddress.h"
#include "core/UserDefaultsUtils.h"
#include "payments/models/RegistrationRefundRule.h"
#include "platform/json/JsonModelMapper.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace PaymentsTest;

TEST(RegistrationRefundRuleTest, FirstStepByPayorOnlineBackAndType)
{
    // One row per combination: the hospital's payor setting, its online-refund flag, the held
    // booking's register type, and the step firstStep must return for them.
    struct Case
    {
        int hosPayor;
        int ifOnlineBack;
        const char *registerType;
        RegistrationRefundRule::Step step;
    };
    using Step = RegistrationRefundRule::Step;
    // With payor 1, no online refund and type "1", the service time is asked for first; the same
    // booking with online refund set goes only to the window. Type "4", and payors 2 and 0, go
    // straight to the cancel confirmation.
    const Case cases[] = {
        {1, 0, "1", Step::AskServiceTime}, {1, 1, "1", Step::WindowOnly},    {1, 1, "4", Step::ConfirmCancel},
        {1, 0, "4", Step::ConfirmCancel},  {2, 0, "1", Step::ConfirmCancel}, {0, 1, "2", Step::ConfirmCancel},
    };
    for (const Case &c : cases) {
        SingleRegistration held;
        // Only registerType is filled in; every other field of the booking keeps its default.
        held.registerType = QString::fromLatin1(c.registerType);
        // The streamed payor/flag/type triple names the failing row.
        EXPECT_EQ(RegistrationRefundRule::firstStep(c.hosPayor, c.ifOnlineBack, held), c.step)
            << c.hosPayor << "/" << c.ifOnlineBack << "/" << c.registerType;
    }
}

TEST(RegistrationRefundRuleTest, DeadlineIsTheCalendarDayBeforeTheVisit)
{
    struct Case
    {
        const char *date;
        const char *time;
        const char *deadline;
    };
    // The deadline is the visit date minus one calendar day, as yyyy/MM/dd, then a space and the
    // time. 20270301 gives 2027/02/28, and 20280301 gives 2028/02/29 because 2028 is a leap year.
    // An empty time still leaves the trailing space, and a seven-digit or empty date gives an
    // empty deadline.
    const Case cases[] = {
        {"20261210", "17:00", "2026/12/09 17:00"},
        {"20270301", "12:30", "2027/02/28 12:30"},
        {"20280301", "08:00", "2028/02/29 08:00"},
        {"20270101", "", "2026/12/31 "},
        {"2027011", "17:00", ""},
        {"", "17:00", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RegistrationRefundRule::deadline(c.date, c.time), QString::fromLatin1(c.deadline)) << c.date;
}

TEST(RegistrationRefundRuleTest, ServiceTimeComparedWithTheDeadlineAsText)
{
    struct Case
    {
        const char *serverTime;
        const char *deadline;
        bool refund;
    };
    // Plain string order decides. 16:59:59 sorts before "17:00", so a refund is allowed.
    // "17:00:00" against "17:00" is longer with the deadline as its prefix, so it counts as later.
    // Equal strings still allow it. An empty service time, the word "soon" or an empty deadline
    // never allows a refund.
    const Case cases[] = {
        {"2026/12/09 16:59:59", "2026/12/09 17:00", true},
        {"2026/12/09 17:00:00", "2026/12/09 17:00", false},
        {"2026/12/09 17:00:01", "2026/12/09 17:00", false},
        {"2026/12/09 17:00:00", "2026/12/09 17:00:00", true},
        {"2026/12/08 23:59:59", "2026/12/09 ", true},
        {"2026/12/09 00:00:00", "2026/12/09 ", false},
        {"", "2026/12/09 17:00", false},
        {"soon", "2026/12/09 17:00", false},
        {"2026/12/09 10:00:00", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RegistrationRefundRule::mayRefund(c.serverTime, c.deadline), c.refund)
            << c.serverTime << " vs " << c.deadline;
}

TEST(RegistrationRefundRuleTest, WordingAndRequests)
{
    // The wording follows the back-order type: 0 is the plain question, 1 names the department and
    // 2 the doctor.
    EXPECT_EQ(RegistrationRefundRule::refundConfirmation(0), QStringLiteral("是否确定退号并申请退款？"));
    EXPECT_EQ(RegistrationRefundRule::refundConfirmation(1),
              QStringLiteral("退号后无法再次预约该科室当天号源，是否确定退号并申请退款？"));
    EXPECT_EQ(RegistrationRefundRule::refundConfirmation(2),
              QStringLiteral("退号后无法再次预约该医生当天号源，是否确定退号并申请退款？"));
    // Type 3 has no wording: the result is a null string, not merely an empty one.
    EXPECT_TRUE(RegistrationRefundRule::refundConfirmation(3).isNull());
    // 0 gives the plain question; 3 adds the warning about three cancelled bookings in one day.
    EXPECT_EQ(RegistrationRefundRule::cancelRegisterConfirmation(0), QStringLiteral("是否取消预约"));
    EXPECT_EQ(RegistrationRefundRule::cancelRegisterConfirmation(3),
              QStringLiteral("一天内3次预约挂号成功后取消预约，当天将不能再进行手机挂号!"));

    using Action = PaymentOrderState::Action;
    // Only Refund maps to 100728; CancelBooking and Pay share 100712.
    EXPECT_EQ(RegistrationRefundRule::funcodeFor(Action::Refund), QStringLiteral("100728"));
    EXPECT_EQ(RegistrationRefundRule::funcodeFor(Action::CancelBooking), QStringLiteral("100712"));
    EXPECT_EQ(RegistrationRefundRule::funcodeFor(Action::Pay), QStringLiteral("100712"));
    // Action::None has no funcode, so the result is empty.
    EXPECT_TRUE(RegistrationRefundRule::funcodeFor(Action::None).isEmpty());

    struct Case
    {
        QJsonObject fields;
        QJsonObject args;
    };
    // Arguments every request carries; takeCode is the only one taken from the held booking.
    const QJsonObject base{{"orderId", "GH1"}, {"hosId", "1001"}, {"appImei", "ABC"}};
    // A takePassword, even an empty one, becomes takeCode with the same value. A booking without
    // the field gets no takeCode key at all, so the result equals base.
    const Case cases[] = {
        {{{"takePassword", "T9"}}, {{"orderId", "GH1"}, {"hosId", "1001"}, {"appImei", "ABC"}, {"takeCode", "T9"}}},
        {{{"takePassword", ""}}, {{"orderId", "GH1"}, {"hosId", "1001"}, {"appImei", "ABC"}, {"takeCode", ""}}},
        {{}, base},
    };
    for (const Case &c : cases) {
        // value() unwraps the mapper's result; every row here is expected to map.
        const SingleRegistration held = JsonModelMapper::fromJson<SingleRegistration>(c.fields).value();
        EXPECT_EQ(RegistrationRefundRule::requestArgs("GH1", "1001", held, "ABC"), c.args);
    }
}

TEST(PayAddressTest, BaseFromTheChosenHospitalsRowElseTheParameter)
{
    struct Case
    {
        const char *name;
        QJsonValue table;
        QJsonValue chosen;
        const char *base;
    };
    // Three rows share the paramCode. The one with an empty hosId serves as the default. Hospital
    // 1001 is stored as a JSON number and 1002 as a string.
    const QJsonArray rows{
        QJsonObject{{"hosId", ""}, {"paramCode", "KQVIA_PAYFOR_URL"}, {"paramValue", "https://region.example/pay/"}},
        QJsonObject{{"hosId", "1002"}, {"paramCode", "KQVIA_PAYFOR_URL"}, {"paramValue", "https://b.example/pay/"}},
        QJsonObject{{"hosId", 1001}, {"paramCode", "KQVIA_PAYFOR_URL"}, {"paramValue", "https://a.example/pay/"}},
    };
    // The chosen id is compared as an integer, so "01002" finds the "1002" row and "1001" finds
    // the numeric 1001. An id without a row falls back to the empty-hosId row, and no table at all
    // gives an empty base.
    const Case cases[] = {
        {"own row, id compared as an integer", rows, "1001", "https://a.example/pay/"},
        {"other hospital", rows, "01002", "https://b.example/pay/"},
        {"no own row: the default", rows, "1003", "https://region.example/pay/"},
        {"no table", QJsonValue(), "1001", ""},
    };
    for (const Case &c : cases) {
        // Each row gets its own TestEnvironment before the two stored values that base() reads are
        // saved.
        TestEnvironment env;
        UserDefaultsUtils::saveValue(c.table, QStringLiteral("HosConfigure"));
        UserDefaultsUtils::saveValue(c.chosen, QStringLiteral("selectHosId"));
        EXPECT_EQ(PayAddress::base(), QString::fromLatin1(c.base)) << c.name;
    }
}

TEST(PayAddressTest, PagesCarryTheIdAsOneValue)
{
    // The base ends in a slash; each page name is appended to it directly.
    const QString base = QStringLiteral("https://127.0.0.1:8080/pages/pay/");
    // Each builder adds its own page name, then orderId and joinType=1 in that order.
    EXPECT_EQ(PayAddress::registration(base, "GH202612150001").toString(QUrl::FullyEncoded),
              QStringLiteral("https://127.0.0.1:8080/pages/pay/payBank.do?orderId=GH202612150001&joinType=1"));
    EXPECT_EQ(PayAddress::charge(base, "P1").toString(QUrl::FullyEncoded),
              QStringLiteral("https://127.0.0.1:8080/pages/pay/clinicalPay.do?orderId=P1&joinType=1"));
    EXPECT_EQ(PayAddress::checkup(base, "C1").toString(QUrl::FullyEncoded),
              QStringLiteral("https://127.0.0.1:8080/pages/pay/checkUpPay.do?orderId=C1&joinType=1"));

    // An id holding &, = and # is encoded into the orderId value. The path stays the same, no
    // fragment appears, and the only joinType is the trailing 1.
    const QUrl odd = PayAddress::registration(base, "A&joinType=9#x");
    EXPECT_EQ(odd.path(), QStringLiteral("/pages/pay/payBank.do"));
    EXPECT_FALSE(odd.hasFragment());
    EXPECT_EQ(odd.toString(QUrl::FullyEncoded),
              QStringLiteral("https://127.0.0.1:8080/pages/pay/payBank.do?orderId=A%26joinType%3D9%23x&joinType=1"));

    // Each base here yields an empty URL: the empty string, javascript: and file: schemes, http in
    // either letter case, a relative path, and a base already carrying a query.
    for (const char *bad : {"", "javascript:alert(1)//", "file:///tmp/", "pay/", "https://h.example/pay?x=1&",
                            "http://127.0.0.1:8080/pages/pay/", "HTTP://h.example/pay/"})
        EXPECT_TRUE(PayAddress::registration(QString::fromLatin1(bad), "GH1").isEmpty()) << bad;
}
