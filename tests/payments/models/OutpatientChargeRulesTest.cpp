/*
 * Checks OutpatientChargeRules, the helpers that format dates, weekdays and times for the
 * outpatient charge lists and carry a visit on to its charge detail and payment. Records are built
 * in order: visitRecord joins a date group with a visit row, chargeRecord adds a charge row, and
 * byDateDetailArgs and byDatePayArgs turn that record and a hospital id into JSON arguments. It
 * also covers MoneyText::amount and the card texts that are prompts rather than numbers.
 */
#include "payments/models/OutpatientChargeRules.h"
#include "models/MoneyText.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

TEST(OutpatientChargeRulesTest, DatesAndTimesAsTheListsShowThem)
{
    struct Case
    {
        QString in;
        QString withWeekday;
        QString eightDigits;
    };
    // Eight-digit and dashed dates both gain their weekday and reduce to eight digits, while
    // "12/13", which is neither, comes back unchanged from both.
    const Case cases[] = {
        {QStringLiteral("20261212"), QStringLiteral("2026-12-12 星期六"), QStringLiteral("20261212")},
        {QStringLiteral("2026-12-13"), QStringLiteral("2026-12-13 星期日"), QStringLiteral("20261213")},
        {QStringLiteral("12/13"), QStringLiteral("12/13"), QStringLiteral("12/13")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(OutpatientChargeRules::dateWithWeekday(c.in), c.withWeekday) << c.in.toStdString();
        EXPECT_EQ(OutpatientChargeRules::eightDigitDate(c.in), c.eightDigits) << c.in.toStdString();
    }
    // A slash-separated timestamp comes back dashed and cut to the minute; a text that is no
    // timestamp, like "昨天", is returned as given.
    EXPECT_EQ(OutpatientChargeRules::createTimeText(QStringLiteral("2026/12/10 09:32:15")),
              QStringLiteral("2026-12-10 09:32"));
    EXPECT_EQ(OutpatientChargeRules::createTimeText(QStringLiteral("昨天")), QStringLiteral("昨天"));
}

// A group's weekday is a whole number 1 to 7 read strictly; anything else
// names no day, never the one its leading digits would make.
TEST(OutpatientChargeRulesTest, AWeekdayIsAWholeNumberFromOneToSeven)
{
    // "1" is 星期日 and "7" is 星期六, so the count starts at Sunday; spaces around the digit are
    // accepted, but a unit, a decimal point, an exponent, a sign or an out-of-range value gives an
    // empty name.
    const struct
    {
        const char *weekday;
        const char *name;
    } cases[] = {
        {"1", "星期日"}, {"4", "星期三"}, {"7", "星期六"}, {" 5 ", "星期四"},  {"0", ""},   {"8", ""},
        {"-1", ""},      {"", ""},        {"abc", ""},     {"免费", ""},       {"NaN", ""}, {"1e400", ""},
        {" 7元", ""},    {"7.0", ""},     {"1.5", ""},     {"4294967297", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OutpatientChargeRules::weekdayName(QString::fromUtf8(c.weekday)), QString::fromUtf8(c.name))
            << c.weekday;
}

TEST(OutpatientChargeRulesTest, AmountsAndPlaceholders)
{
    EXPECT_EQ(MoneyText::amount(QStringLiteral("12.5")), QStringLiteral("12.50"));
    // A tie of the binary value rounds to even, as the service writes its amounts.
    EXPECT_EQ(MoneyText::amount(QStringLiteral("0.125")), QStringLiteral("0.12"));
    // An empty amount gives std::nullopt, not "0.00", even though MoneyText::twoDecimals writes
    // "0.00" for an empty text.
    EXPECT_EQ(MoneyText::amount(QString()), std::nullopt);
    // Both prompt texts count as placeholders, and a string of digits does not.
    EXPECT_TRUE(OutpatientChargeRules::isPlaceholderCardNumber(QStringLiteral("未设置默认卡")));
    EXPECT_TRUE(OutpatientChargeRules::isPlaceholderCardNumber(QStringLiteral("请选择诊疗卡")));
    EXPECT_FALSE(OutpatientChargeRules::isPlaceholderCardNumber(QStringLiteral("0012345678")));
}

// Patient ids, contract and order numbers sent as long JSON numbers go on to
// the detail with every digit.
TEST(OutpatientChargeRulesTest, LongNumbersTravelWhole)
{
    // All three long ids are above 2^53; 9007199254740993 is 2^53 + 1, the first integer a double
    // cannot hold, so any pass through double would change its last digit.
    const QJsonObject group{{"resDate", 20261205}, {"patientId", qint64(110101199003074519)}, {"hosName", "乙医院"}};
    const QJsonObject visit{{"appointmentNumber", 8}, {"transactNo", qint64(20261205000000123)}};
    const ChargeRecord costDic = OutpatientChargeRules::chargeRecord(
        OutpatientChargeRules::visitRecord(VisitDateGroup::from(group), VisitRow::from(visit)),
        ChargeRow::from(QJsonObject{{"platOrderId", qint64(9007199254740993)}}), 1);
    // Every argument goes out as text, dates and appointment numbers included, and payState comes
    // out "0".
    EXPECT_EQ(OutpatientChargeRules::byDateDetailArgs(costDic, "1002"),
              (QJsonObject{{"hosId", "1002"},
                           {"appointmentNumber", "8"},
                           {"resDate", "20261205"},
                           {"transactNo", "20261205000000123"},
                           {"hosPatientId", "110101199003074519"},
                           {"payState", "0"},
                           {"platOrderId", "9007199254740993"}}));
}

TEST(OutpatientChargeRulesTest, ByDateRecordsCarryTheVisitToThePayment)
{
    const VisitDateGroup group{QStringLiteral("2026-12-05"), QStringLiteral("乙医院"), QStringLiteral("P9"), {}};
    const VisitRow visit{QStringLiteral("内科"), QString(), QStringLiteral("8"), QStringLiteral("T1")};
    // The visit record takes its patient id from the date group, not from the visit row.
    const VisitRecord resDic = OutpatientChargeRules::visitRecord(group, visit);
    EXPECT_EQ(resDic.patientId, QStringLiteral("P9"));
    ChargeRow charge;
    charge.costTypeName = QStringLiteral("西药费");
    charge.visitNo = QStringLiteral("V1");
    const ChargeRecord costDic = OutpatientChargeRules::chargeRecord(resDic, charge, 1);
    // The dashed group date "2026-12-05" is carried on as "20261205".
    EXPECT_EQ(costDic.resDate, QStringLiteral("20261205"));
    EXPECT_EQ(costDic.payState, QStringLiteral("0"));
    // A charge without an order id still sends "platOrderId" as an empty text rather than leaving
    // the key out.
    EXPECT_EQ(OutpatientChargeRules::byDateDetailArgs(costDic, "1002"), (QJsonObject{{"hosId", "1002"},
                                                                                     {"appointmentNumber", "8"},
                                                                                     {"resDate", "20261205"},
                                                                                     {"transactNo", "T1"},
                                                                                     {"hosPatientId", "P9"},
                                                                                     {"payState", "0"},
                                                                                     {"platOrderId", ""}}));
    // The pay arguments take the total and the extend array as given, copy the charge's visit
    // number and send an unset paySeq as "".
    const QJsonObject pay = OutpatientChargeRules::byDatePayArgs(costDic, "1002", "ID", "86.40", QJsonArray());
    EXPECT_EQ(pay.value("paySeq"), QJsonValue(""));
    EXPECT_EQ(pay.value("extend"), QJsonValue(QJsonArray()));
    EXPECT_EQ(pay.value("totalCost"), QJsonValue("86.40"));
    EXPECT_EQ(pay.value("visitNo"), QJsonValue("V1"));
}

} // namespace
