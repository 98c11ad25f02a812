#include "health/models/PrescriptionDetail.h"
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
    for (const PrescriptionDrug &d : answer->drugs)
        out << QStringList{d.drugName,      d.drugSpec,       QString::number(d.amount),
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
        PrescriptionDetail::from(SandboxFixtureData::data("101515", {{"prescNo", "P1001"}}));
    ASSERT_TRUE(p1001);
    ASSERT_EQ(p1001->drugs.size(), 2);
    const PrescriptionDrug &first = p1001->drugs.first();
    EXPECT_EQ(first.drugName, QStringLiteral("苯磺酸氨氯地平片"));
    EXPECT_EQ(first.amount, 2);
    EXPECT_EQ(first.grugUnits, QStringLiteral("mg"));
    EXPECT_EQ(first.prescAmount, QStringLiteral("56.8")) << "a fee sent as a number";
    EXPECT_EQ(first.prescHospital, QStringLiteral("示范市第一人民医院"));

    const std::optional<PrescriptionDetail> p1003 =
        PrescriptionDetail::from(SandboxFixtureData::data("101515", {{"prescNo", "P1003"}}));
    ASSERT_TRUE(p1003);
    EXPECT_EQ(p1003->drugs.size(), 3);
}

TEST(PrescriptionDetailTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<QStringList> drugs;
    };
    const Case cases[] = {
        {"every field",
         R"([{"drugName":"阿莫西林","drugSpec":"0.25g","amount":2,"units":"盒","administration":"口服",
              "frequency":"每日三次","dosage":"2","grugUnits":"g","prescNo":"P01","prescTypeName":"西药",
              "prescDate":"2025-11-18 09:30","diagnoseName":"感冒","prescHospital":"一院","prescDept":"内科",
              "doctor":"王","pharmacist":"陈","payType":"医保","prescAmount":"12.5"}])",
         QStringList{"阿莫西林|0.25g|2|盒|口服|每日三次|2|g|P01|西药|2025-11-18 09:30|感冒|一院|内科|王|陈|医保|12.5"}},
        {"absent fields", "[{}]", QStringList{"||0|||||||||||||||"}},
        {"no data", "null", QStringList{}},
        {"numbers for texts",
         R"([{"drugName":7,"dosage":2.5,"prescNo":110101199003074519,"prescDate":20251118,"prescAmount":12.5}])",
         QStringList{"7||0||||2.5||110101199003074519||20251118|||||||12.5"}},
        {"texts for the amount", R"([{"amount":"3"},{"amount":"2盒"},{"amount":"盒"},{"amount":1.9}])",
         QStringList{"||3|||||||||||||||", "||2|||||||||||||||", "||0|||||||||||||||", "||1|||||||||||||||"}},
        {"kinds that are no text", R"([{"drugName":{"a":1},"units":[1],"amount":{"a":1},"doctor":null}])",
         QStringList{"||0|||||||||||||||"}},
        {"drugs that are no object are left out", R"([1,{"amount":"3"},"x"])", QStringList{"||3|||||||||||||||"}},
        {"an object", R"({"drugName":"阿莫西林"})", std::nullopt},
        {"a text", R"("P01")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drugs(PrescriptionDetail::from(ReaderAnswers::json(c.answer))), c.drugs);
    }
}
