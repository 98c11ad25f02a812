/*
 * Tests the booking readers and the fee rules. SlotList, RealCost and SubmittedRegistration read
 * service answers into optional models. SlotList::feeText, SlotList::listFeeLine and
 * RegistrationSubmission::scheduleFee turn a schedule's regFee plus fee into the amount that is
 * shown and sent. A parameterized suite runs every MoneyAmounts amount through all of these paths.
 * One table pins two-decimal rounding on the schedule and real-cost roads, and the last test shows
 * that sums past a double's range, or amounts that do not read, give no price.
 */
#include "models/MoneyText.h"
#include "registration/models/RealCost.h"
#include "registration/models/RegistrationSubmission.h"
#include "registration/models/SlotList.h"
#include "registration/models/SubmittedRegistration.h"
#include "platform/json/ServiceValue.h"
#include "support/MoneyAmounts.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

ScheduleSlot timedSlot(const char *numId, const char *start, const char *end)
{
    ScheduleSlot slot;
    slot.numId = QString::fromUtf8(numId);
    slot.startTime = QString::fromUtf8(start);
    slot.endTime = QString::fromUtf8(end);
    return slot;
}

} // namespace

TEST(BookingAnswersTest, ReadTheDemosSlotsCostAndOrder)
{
    // The fixture's slots for ampm 2 start at 14:00; the first one carries a remaining-count text
    // and a time point.
    const std::optional<SlotList> slotList = SlotList::from(SandboxFixtureData::data("100708", {{"ampm", "2"}}));
    ASSERT_TRUE(slotList);
    ASSERT_EQ(slotList->dataList.size(), 8);
    ScheduleSlot first = timedSlot("1", "14:00", "14:15");
    first.disNo = QStringLiteral("剩余2");
    first.timePoint = QStringLiteral("P01");
    EXPECT_EQ(slotList->dataList.first(), first);
    // A slot given start and end times leaves timeDesc unset.
    EXPECT_FALSE(slotList->dataList.first().timeDesc);

    const std::optional<RealCost> cost = RealCost::from(SandboxFixtureData::data("100727"));
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->allFee, QStringLiteral("20.50"));

    const std::optional<SubmittedRegistration> order =
        SubmittedRegistration::from(SandboxFixtureData::data("100710", {{"schId", "P1"}}));
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->orderId.startsWith(QStringLiteral("GH")));
    EXPECT_EQ(order->payType, QStringLiteral("1"));
    EXPECT_FALSE(order->unPayforExist);
}

TEST(BookingAnswersTest, SlotsWhateverTheirKinds)
{
    ScheduleSlot described;
    described.numId = QStringLiteral("7");
    described.timeDesc = QStringLiteral("8点左右");
    // A null or non-text time counts as present but empty, while an absent key leaves the field
    // unset; these two fields are set to empty to match.
    ScheduleSlot nulls;
    nulls.startTime = QStringLiteral("");
    nulls.timePoint = QStringLiteral("");
    // Every value in the numbers case is sent as a JSON number and must come back as text with all
    // its digits.
    ScheduleSlot numbers = timedSlot("20160512001", "8", "9");
    numbers.disNo = QStringLiteral("1234567");
    numbers.timePoint = QStringLiteral("20160512080015");
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<SlotList> read;
    };
    const Case cases[] = {
        {"a timed slot", R"({"dataList":[{"numId":"1","startTime":"08:00","endTime":"08:15"}]})",
         SlotList{{timedSlot("1", "08:00", "08:15")}}},
        {"a described slot", R"({"dataList":[{"numId":"7","timeDesc":"8点左右"}]})", SlotList{{described}}},
        {"absent fields", R"({"dataList":[{}]})", SlotList{{ScheduleSlot{}}}},
        {"a time sent as null or as no text is there, and empty", R"({"dataList":[{"startTime":null,"timePoint":{}}]})",
         SlotList{{nulls}}},
        {"numbers for texts",
         R"({"dataList":[{"numId":20160512001,"startTime":8,"endTime":9,"disNo":1234567,"timePoint":20160512080015}]})",
         SlotList{{numbers}}},
        {"entries that are no object are left out", R"({"dataList":["1",{"numId":"2"}]})",
         SlotList{{ScheduleSlot{"2", {}, {}, {}, {}, ""}}}},
        {"no list is not known", R"({})", std::nullopt},
        {"no data", "null", SlotList{}},
        {"a list", R"([{"numId":"1"}])", std::nullopt},
        {"a text", R"("1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlotList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

TEST(BookingAnswersTest, SlotTimesAndTheirOrderByNumber)
{
    ScheduleSlot onlyStart;
    onlyStart.startTime = QStringLiteral("08:00");
    onlyStart.timeDesc = QStringLiteral("上午早些");
    // When timeDesc is set, the grid shows it instead of the start time. With start and end it
    // shows start~end, and with nothing set it shows an empty text.
    EXPECT_EQ(onlyStart.gridTimeText(), QStringLiteral("上午早些"));
    EXPECT_EQ(timedSlot("1", "08:00", "08:15").gridTimeText(), QStringLiteral("08:00~08:15"));
    EXPECT_EQ(timedSlot("1", "08:00", "08:15").listTimeText(), QStringLiteral("08:00~08:15"));
    EXPECT_EQ(ScheduleSlot().gridTimeText(), QString(""));

    // numId arrives as text or as a JSON number, including a 15-digit one.
    const std::optional<SlotList> slotList = SlotList::from(ReaderAnswers::json(
        R"({"dataList":[{"numId":"10"},{"numId":2},{"numId":"1"},{"numId":"2.5"},{"numId":"x"},{"numId":123456789012345}]})"));
    ASSERT_TRUE(slotList);
    QStringList numbers;
    for (const ScheduleSlot &slot : slotList->byNumber())
        numbers << slot.numId;
    // byNumber orders by the numeric value of numId, not its text: "2" comes before "2.5", which
    // comes before "10". The non-numeric "x" goes first, and the 15-digit id goes last.
    EXPECT_EQ(numbers, (QStringList{"x", "1", "2", "2.5", "10", "123456789012345"}));
}

TEST(BookingAnswersTest, CostsAndOrdersWhateverTheirKinds)
{
    // A price the hospital did not give is none, never 0.00: the booking has no price.
    struct CostCase
    {
        const char *answer;
        const char *fee; // nullptr: refused
    };
    // Surrounding spaces are trimmed (" 7 " gives 7.00) and exponents are read ("1e2" gives
    // 100.00). A unit after the number (" 7元"), NaN, an overflow like 1e400, empty text, true,
    // null, a missing key, or an answer that is null, an array or a bare number all refuse the
    // cost. Unlike the list readers, RealCost refuses a null answer.
    for (const CostCase &c : {CostCase{R"({"allFee":"20.50"})", "20.50"}, CostCase{R"({"allFee":20.5})", "20.50"},
                              CostCase{R"({"allFee":" 7 "})", "7.00"}, CostCase{R"({"allFee":"1e2"})", "100.00"},
                              CostCase{R"({"allFee":"0"})", "0.00"}, CostCase{R"({"allFee":" 7元"})", nullptr},
                              CostCase{R"({"allFee":"免费"})", nullptr}, CostCase{R"({"allFee":"NaN"})", nullptr},
                              CostCase{R"({"allFee":"1e400"})", nullptr}, CostCase{R"({"allFee":""})", nullptr},
                              CostCase{R"({"allFee":"abc"})", nullptr}, CostCase{R"({"allFee":true})", nullptr},
                              CostCase{R"({"allFee":null})", nullptr}, CostCase{R"({})", nullptr},
                              CostCase{"null", nullptr}, CostCase{R"([20.5])", nullptr}, CostCase{"20.5", nullptr}}) {
        SCOPED_TRACE(c.answer);
        const std::optional<RealCost> cost = RealCost::from(ReaderAnswers::json(c.answer));
        ASSERT_EQ(cost.has_value(), c.fee != nullptr);
        if (cost) {
            EXPECT_EQ(cost->allFee, QString::fromUtf8(c.fee));
        }
    }

    struct OrderCase
    {
        const char *name;
        const char *answer;
        std::optional<SubmittedRegistration> read;
    };
    // The brace order is unPayforExist, messageOut, orderId, hosReturn, payType. unPayforExist is
    // engaged whenever its key exists, even with null. The 19-digit ids are past what a double
    // holds exactly, yet they must come back digit for digit.
    const OrderCase cases[] = {
        {"a new order", R"({"orderId":"GH1","payType":"2","hosReturn":"0"})",
         SubmittedRegistration{std::nullopt, "", "GH1", "0", "2"}},
        {"an unpaid order", R"({"unPayforExist":"GH0","messageOut":"您有未支付的订单"})",
         SubmittedRegistration{QStringLiteral("GH0"), "您有未支付的订单", "", "", ""}},
        {"an unpaid order told by the key alone", R"({"unPayforExist":null})",
         SubmittedRegistration{QString(), "", "", "", ""}},
        {"numbers for texts", R"({"orderId":2016051200000001234,"payType":1,"unPayforExist":2016051200000001230})",
         SubmittedRegistration{QStringLiteral("2016051200000001230"), "", "2016051200000001234", "", "1"}},
        {"kinds that are no text", R"({"orderId":[],"messageOut":{}})", SubmittedRegistration{}},
        {"no data", "null", SubmittedRegistration{}},
        {"a list", R"([{"orderId":"GH1"}])", std::nullopt},
        {"a text", R"("GH1")", std::nullopt},
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SubmittedRegistration::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

// The schedule's fee as the slot screens and the price bar show it, and as
// the booking sends it; the real cost as shown and as sent. Each amount
// sent as text or as a JSON number.
class BookingAmounts : public ::testing::TestWithParam<MoneyAmounts::Amount>
{
};

// Each amount goes once into regFee and once into fee with the other set to 0, so both fields pass
// through the same sum. All three schedule paths and RealCost must show amount.shown.
TEST_P(BookingAmounts, ShownWithTwoDecimalsAndSent)
{
    const MoneyAmounts::Amount &amount = GetParam();
    // The schedule fields hold text, so the sent JSON value is turned into the text they would
    // receive.
    const QString text = ServiceValue::text(amount.sent);
    for (const bool asRegFee : {true, false}) {
        SCOPED_TRACE(asRegFee ? "regFee" : "fee");
        SingleSch sch;
        (asRegFee ? sch.regFee : sch.fee) = text;
        (asRegFee ? sch.fee : sch.regFee) = QStringLiteral("0");
        EXPECT_EQ(SlotList::feeText(sch), amount.shown);
        EXPECT_EQ(SlotList::listFeeLine(QStringLiteral("挂号费用"), sch),
                  QStringLiteral("挂号费用: %1元").arg(amount.shown));
        EXPECT_EQ(RegistrationSubmission::scheduleFee(sch), amount.shown);
    }
    const std::optional<RealCost> cost = RealCost::from(QJsonObject{{"allFee", amount.sent}});
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->allFee, amount.shown);
}

// The name generator labels each instance by its amount, so a failure names the amount.
INSTANTIATE_TEST_SUITE_P(Amounts, BookingAmounts, ::testing::ValuesIn(MoneyAmounts::all()),
                         [](const auto &info) { return MoneyAmounts::name(info.param); });

namespace {

// The path a fee takes: a schedule's regFee and fee summed, or a real cost's allFee alone.
enum class Road { Schedule, RealCost };

struct FeeCase
{
    Road road;
    QJsonValue amount; // the schedule's regFee, or the real cost's allFee
    QJsonValue fee;    // the schedule's fee
    const char *sent;  // nullptr: no price, nothing booked
};

} // namespace

// On either road the booking sends its fee with two decimals, a half cent
// decided on the decimals sent (the schedule's two amounts added as
// decimals), and the price bar shows what is sent; with an amount that is no
// amount there is no price at all.
TEST(BookingAnswersTest, TheFeeSentHasTwoDecimalsOnEitherRoad)
{
    // Ties round to the even cent: 0.125 gives 0.12, 2.675 gives 2.68 and 1.005 gives 1.00. On the
    // schedule road the sum is taken in decimals first, so 2.005 + 0.67 = 2.675 gives 2.68 and 2 +
    // 0.665 = 2.665 gives 2.66. A small negative such as -0.004 gives 0.00, not -0.00. A null or
    // unreadable fee leaves no price even when regFee reads.
    const FeeCase cases[] = {
        {Road::Schedule, "20.5", "0", "20.50"},    {Road::Schedule, "7", 0.5, "7.50"},
        {Road::Schedule, "1e2", "0", "100.00"},    {Road::Schedule, "1e2", QJsonValue(), nullptr},
        {Road::Schedule, "免费", " 7元", nullptr}, {Road::Schedule, "7", "NaN", nullptr},
        {Road::Schedule, "", "0.50", nullptr},     {Road::Schedule, "abc", "0.50", nullptr},
        {Road::Schedule, "-0.004", "0", "0.00"},   {Road::Schedule, "0.125", "0", "0.12"},
        {Road::Schedule, "2.005", "0.67", "2.68"}, {Road::Schedule, "0.005", "7.77", "7.78"},
        {Road::Schedule, 0.035, 0.01, "0.04"},     {Road::Schedule, "2", "0.665", "2.66"},
        {Road::RealCost, "20.5", {}, "20.50"},     {Road::RealCost, 20.5, {}, "20.50"},
        {Road::RealCost, " 7元", {}, nullptr},     {Road::RealCost, "1e2", {}, "100.00"},
        {Road::RealCost, "免费", {}, nullptr},     {Road::RealCost, QJsonValue(), {}, nullptr},
        {Road::RealCost, "-0", {}, "0.00"},        {Road::RealCost, "-0.004", {}, "0.00"},
        {Road::RealCost, "0.125", {}, "0.12"},     {Road::RealCost, "2.675", {}, "2.68"},
        {Road::RealCost, 2.675, {}, "2.68"},       {Road::RealCost, "1.005", {}, "1.00"},
    };
    for (const FeeCase &c : cases) {
        const QString amount = ServiceValue::text(c.amount);
        SCOPED_TRACE((c.road == Road::Schedule ? "schedule " : "real cost ") + amount.toStdString() + " "
                     + ServiceValue::text(c.fee).toStdString());
        const std::optional<QString> sent = c.sent ? std::optional(QString::fromUtf8(c.sent)) : std::nullopt;
        if (c.road == Road::Schedule) {
            SingleSch sch;
            sch.regFee = amount;
            sch.fee = ServiceValue::text(c.fee);
            EXPECT_EQ(RegistrationSubmission::scheduleFee(sch), sent);
        } else {
            const std::optional<RealCost> cost = RealCost::from(QJsonObject{{"allFee", c.amount}});
            // Comparing the optionals checks in one expectation both that a price exists and what
            // its text is.
            EXPECT_EQ(cost ? std::optional(cost->allFee) : std::nullopt, sent);
        }
    }
}

// A schedule price past the range of a double, or one that does not read, is
// no amount: the grid, the list and the price bar show none and the booking
// has no price, never 0.00, "inf" or "nan".
TEST(BookingAnswersTest, APricePastTheRangeOfADoubleIsNoAmount)
{
    const struct
    {
        const char *regFee;
        const char *fee;
    } cases[] = {
        {"1e308", "1e308"}, {"-1e308", "-1e308"}, {"1e308", "9e307"}, {"1e309", "5"}, {"inf", "inf"},
        {"-inf", "5"},      {"nan", "nan"},       {"Infinity", ""},   {"5", "1e400"}, {"5", "免费"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.regFee) + " + " + c.fee);
        SingleSch sch;
        sch.regFee = QString::fromUtf8(c.regFee);
        sch.fee = QString::fromUtf8(c.fee);
        EXPECT_EQ(SlotList::feeText(sch), std::nullopt);
        // Without an amount the line keeps its label and separator and ends empty.
        EXPECT_EQ(SlotList::listFeeLine(QStringLiteral("挂号费用"), sch), QStringLiteral("挂号费用: "));
        EXPECT_EQ(RegistrationSubmission::scheduleFee(sch), std::nullopt);
    }
    SingleSch both;
    both.regFee = QStringLiteral("1e308");
    both.fee = QStringLiteral("-1e308");
    // The range check applies to the sum, not to each term: 1e308 + -1e308 is 0, which shows as
    // 0.00.
    EXPECT_EQ(SlotList::feeText(both), QStringLiteral("0.00")) << "a sum within range is an amount";
}
