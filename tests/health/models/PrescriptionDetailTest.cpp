/*
 * Tests PrescriptionDetail::from, which reads a reader answer into the drugs of the prescription
 * named by an AskedRecord. The drugs helper joins each drug's fields in struct order, printing
 * amount as a number or as empty text when it is absent. Two fixture prescriptions check real
 * content. A table covers value kinds and the strict reading of amount. A last test lists which
 * answers count as the asked prescription at all: drugs naming it, none naming another, and a
 * readable first fee.
 */
#include "health/models/PrescriptionDetail.h"
#include "platform/json/AskedRecord.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// Every field of a drug in one line, in the order the struct holds them.
std::optional<QStringList> drugs(const std::optional<PrescriptionDetail> &answer)
{
    if (!answer)
        return std::nullopt;
    QStringList out;
    // amount is the only optional number; every other field is text, and prescAmount is text even
    // when sent as a number.
    for (const PrescriptionDrug &d : answer->drugs)
        out << QStringList{d.drugName,      d.drugSpec,       d.amount ? QString::number(*d.amount) : QString(),
                           d.units,         d.administration, d.frequency,
                           d.dosage,        d.grugUnits,      d.prescNo,
                           d.prescTypeName, d.prescDate,      d.diagnoseName,
                           d.prescHospital, d.prescDept,      d.doctor,
                           d.pharmacist,    d.payType,        d.prescAmount}
                   .join(u'|');
    return out;
}

} // namespace

TEST(PrescriptionDetailTest, ReadsTheDemosPrescriptions)
{
    const std::optional<PrescriptionDetail> p1001 =
        PrescriptionDetail::from(SandboxFixtureData::data("101515", {{"prescNo", "P1001"}}), AskedRecord{"P1001"});
    ASSERT_TRUE(p1001);
    ASSERT_EQ(p1001->drugs.size(), 2);
    const PrescriptionDrug &first = p1001->drugs.first();
    EXPECT_EQ(first.drugName, QStringLiteral("苯磺酸氨氯地平片"));
    EXPECT_EQ(first.amount, 2);
    EXPECT_EQ(first.grugUnits, QStringLiteral("mg"));
    EXPECT_EQ(first.prescAmount, QStringLiteral("56.8")) << "a fee sent as a number";
    EXPECT_EQ(first.prescHospital, QStringLiteral("示范市第一人民医院"));

    const std::optional<PrescriptionDetail> p1003 =
        PrescriptionDetail::from(SandboxFixtureData::data("101515", {{"prescNo", "P1003"}}), AskedRecord{"P1003"});
    ASSERT_TRUE(p1003);
    EXPECT_EQ(p1003->drugs.size(), 3);
}

TEST(PrescriptionDetailTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    struct Case
    {
        const char *name;
        const char *asked;
        const char *answer;
        std::optional<QStringList> drugs;
    };
    // Every accepted case gives a drug that names the asked prescNo and gives a readable
    // prescAmount. For example, "absent fields but…" is the smallest answer that is kept. In
    // "numbers for texts" the asked value is the 18-digit text, so the number sent must come back
    // digit for digit to match. Across cases, " 4 " reads as 4, while "2盒", 1.9, "1e400", "NaN"
    // and "" all give no amount. Only the first drug needs a fee.
    const Case cases[] = {
        {"every field", "P01",
         R"([{"drugName":"阿莫西林","drugSpec":"0.25g","amount":2,"units":"盒","administration":"口服",
              "frequency":"每日三次","dosage":"2","grugUnits":"g","prescNo":"P01","prescTypeName":"西药",
              "prescDate":"2025-11-18 09:30","diagnoseName":"感冒","prescHospital":"一院","prescDept":"内科",
              "doctor":"王","pharmacist":"陈","payType":"医保","prescAmount":"12.5"}])",
         QStringList{"阿莫西林|0.25g|2|盒|口服|每日三次|2|g|P01|西药|2025-11-18 09:30|感冒|一院|内科|王|陈|医保|12.5"}},
        {"absent fields but the prescription and its amount", "P01", R"([{"prescNo":"P01","prescAmount":"0"}])",
         QStringList{"||||||||P01|||||||||0"}},
        {"numbers for texts", "110101199003074519",
         R"([{"drugName":7,"dosage":2.5,"prescNo":110101199003074519,"prescDate":20251118,"prescAmount":12.5}])",
         QStringList{"7||||||2.5||110101199003074519||20251118|||||||12.5"}},
        // A quantity is a whole number, read strictly: anything else is no quantity, never 0, 1 or 7.
        {"texts for the amount", "P01",
         R"([{"amount":"3","prescNo":"P01","prescAmount":"9"},{"amount":" 4 ","prescNo":"P01"},
             {"amount":"2盒","prescNo":"P01"},{"amount":"盒","prescNo":"P01"},{"amount":1.9,"prescNo":"P01"},
             {"amount":" 7元","prescNo":"P01"},{"amount":"1e400","prescNo":"P01"},{"amount":"NaN","prescNo":"P01"},
             {"amount":"","prescNo":"P01"},{"amount":"免费","prescNo":"P01"}])",
         QStringList{"||3||||||P01|||||||||9", "||4||||||P01|||||||||", "||||||||P01|||||||||", "||||||||P01|||||||||",
                     "||||||||P01|||||||||", "||||||||P01|||||||||", "||||||||P01|||||||||", "||||||||P01|||||||||",
                     "||||||||P01|||||||||", "||||||||P01|||||||||"}},
        {"kinds that are no text", "P01",
         R"([{"drugName":{"a":1},"units":[1],"amount":{"a":1},"doctor":null,"prescNo":"P01","prescAmount":1}])",
         QStringList{"||||||||P01|||||||||1"}},
        {"drugs that are no object are left out", "P01", R"([1,{"amount":"3","prescNo":"P01","prescAmount":"1"},"x"])",
         QStringList{"||3||||||P01|||||||||1"}},
        {"an object", "P01", R"({"drugName":"阿莫西林","prescNo":"P01"})", std::nullopt},
        {"a text", "P01", R"("P01")", std::nullopt},
    };
    // The asked text is built per case from Latin-1, which holds for every asked value listed
    // here.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            drugs(PrescriptionDetail::from(ReaderAnswers::json(c.answer), AskedRecord{QString::fromLatin1(c.asked)})),
            c.drugs);
    }
}

// A prescription is its drugs, which name it, and its amount: an answer
// without a drug naming it, with a drug of another prescription, or whose
// amount (the first sent) is missing or garbled, says nothing of the one asked.
TEST(PrescriptionDetailTest, AnAnswerWithoutThePrescriptionAskedIsNone)
{
    // The second case accepts a fee sent as a number and a second drug without prescNo. The third
    // accepts "0" from a later drug, because that is the first fee sent. "免费" followed by "12.5"
    // is refused, because only the first fee is read. A P02 drug next to P01 is refused, and so is
    // an empty prescNo.
    const std::pair<const char *, bool> cases[] = {
        {R"([{"drugName":"阿莫西林","prescNo":"P01","prescAmount":"12.5"}])", true},
        {R"([{"drugName":"阿莫西林","prescNo":"P01","prescAmount":12.5},{"drugName":"板蓝根"}])", true},
        {R"([{"drugName":"阿莫西林","prescNo":"P01"},{"drugName":"板蓝根","prescAmount":"0"}])", true},
        {R"([{"drugName":"阿莫西林","prescNo":"P01"}])", false},
        {R"([{"drugName":"阿莫西林","prescNo":"P01","prescAmount":""}])", false},
        {R"([{"drugName":"阿莫西林","prescNo":"P01","prescAmount":"abc"}])", false},
        {R"([{"drugName":"阿莫西林","prescNo":"P01","prescAmount":"12.5元"}])", false},
        {R"([{"drugName":"阿莫西林","prescNo":"P01","prescAmount":"免费"},{"prescAmount":"12.5"}])", false},
        {R"([{"drugName":"阿莫西林","prescNo":"","prescAmount":"12.5"}])", false},
        {R"([{"drugName":"阿莫西林","prescNo":"abc","prescAmount":"12.5"}])", false},
        {"null", false},
        {"{}", false},
        {"[]", false},
        {R"([1,"x"])", false},
        {R"([{"drugName":"阿莫西林"}])", false},
        {R"([{"drugName":"阿莫西林","prescNo":"P02"}])", false},
        {R"([{"drugName":"阿莫西林","prescNo":"P01"},{"drugName":"板蓝根","prescNo":"P02"}])", false},
    };
    // Streaming the answer puts the failing JSON into the message.
    for (const auto &[answer, read] : cases)
        EXPECT_EQ(PrescriptionDetail::from(ReaderAnswers::json(answer), AskedRecord{"P01"}).has_value(), read)
            << answer;
}
