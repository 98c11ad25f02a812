/*
 * Checks the payments models that PaymentsModels::registerAll makes decodable by class name:
 * text-only models, the expense sheet with its categories, items and pager, and the dunning
 * notice. ModelDecoding's helpers decode a model from JSON and read back which fields were set,
 * and parametrised suites run one test body over a table of models or of unusable answers. The
 * last test covers the from() readers of ExpensesModel and RemindersModel, which accept an answer
 * only when its amount matches the asked record's.
 */
#include "payments/models/ExpensesModel.h"
#include "payments/models/PaymentsModels.h"
#include "payments/models/RemindersModel.h"
#include "platform/json/AskedRecord.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"
#include "support/ModelDecoding.h"

#include <gtest/gtest.h>

using namespace ModelDecoding;

namespace {

// One row per text-only model: the class name it is registered under and the keys its properties
// cover.
struct TextModelCase
{
    const char *className;
    QStringList keys; // the service's keys, every one an optional text
};

// Lets gtest print a case by its class name instead of its raw bytes.
void PrintTo(const TextModelCase &c, std::ostream *os)
{
    *os << c.className;
}

const TextModelCase kTextModels[] = {
    {"Subcostlist", {"costName", "quantity", "unit", "unitPrice", "valuationAmount"}},
    {"Pager",
     {"endNum", "pageSize", "previousPage", "currentPage", "totalPages", "hasNextPage", "nextPage", "totalRows",
      "hasPreviousPage", "startNum"}},
    {"RemindersModel",
     {"temporaryPay", "totalCost", "medicareCost", "payableCost", "prepaidCost", "deadline", "hosName", "sickRoom",
      "bedNo", "createDate", "hosId"}},
};

class PaymentsTextModels : public ::testing::TestWithParam<TextModelCase>
{
protected:
    // Registers the payments models so that decode can look them up by class name; each fixture
    // here does the same.
    void SetUp() override { PaymentsModels::registerAll(); }
};

TEST_P(PaymentsTextModels, EveryServiceKeyFillsItsOwnProperty)
{
    // A different text for every key makes a value that lands in the wrong property show up as a
    // mismatch.
    const QJsonObject data = distinctTexts(GetParam().keys);
    const QVariant model = decode(GetParam().className, data);
    ASSERT_TRUE(model.isValid());
    EXPECT_EQ(setFields(model), data);
    // Equal counts mean the model has no property the table leaves out.
    EXPECT_EQ(propertyCount(model), GetParam().keys.size());
}

TEST_P(PaymentsTextModels, EmptyObjectDecodesWithEveryFieldUnset)
{
    const QVariant model = decode(GetParam().className, QJsonObject());
    ASSERT_TRUE(model.isValid());
    EXPECT_TRUE(setFields(model).isEmpty());
}

// Names each instance after its class, e.g.
// Models/PaymentsTextModels.EveryServiceKeyFillsItsOwnProperty/Pager.
INSTANTIATE_TEST_SUITE_P(Models, PaymentsTextModels, ::testing::ValuesIn(kTextModels),
                         [](const auto &info) { return std::string(info.param.className); });

class PaymentsDecoding : public ::testing::Test
{
protected:
    void SetUp() override { PaymentsModels::registerAll(); }
};

TEST_F(PaymentsDecoding, ExpenseSheetCarriesCategoriesItemsAndPaging)
{
    // Numbers in the answer (prepaidPayment 3000, categoryCost 35.5, quantity 2, currentPage 1)
    // must come out as their text, and keys the answer lacks stay null.
    const QVariant model = decode("ExpensesModel", object(R"({
        "result": {
            "totalCost": "1268.40", "hosName": "市第一人民医院", "deptName": "骨科", "hospitalDate": "2016-05-02",
            "queryDate": "2016-05-12", "costTypeName": "医保", "prepaidPayment": 3000, "balance": "1731.60",
            "deptId": "2001",
            "costList": [
                {"category": "西药费", "categoryCost": 35.5, "subCostList": [
                    {"costName": "头孢呋辛钠", "quantity": 2, "unit": "支", "unitPrice": "12.50", "valuationAmount": "25.00"},
                    {"costName": "氯化钠注射液", "quantity": "1", "unit": "袋", "unitPrice": "10.50", "valuationAmount": "10.50"}
                ]},
                {"category": "床位费", "categoryCost": "60.00", "subCostList": []}
            ]
        },
        "pager": {"currentPage": 1, "totalPages": "1", "pageSize": "10000"}
    })"));
    ASSERT_TRUE(model.isValid());
    const auto expenses = as<ExpensesModel>(model);
    const Result &sheet = expenses.result;
    EXPECT_EQ(sheet.totalCost, "1268.40");
    EXPECT_EQ(sheet.prepaidPayment, "3000");
    EXPECT_EQ(sheet.hospitalDate, "2016-05-02");
    // costTypeCode is absent from the answer, so its field stays null rather than empty.
    EXPECT_TRUE(sheet.costTypeCode.isNull());
    ASSERT_EQ(sheet.costList.size(), 2);
    EXPECT_EQ(sheet.costList[0].category, "西药费");
    EXPECT_EQ(sheet.costList[0].categoryCost, "35.5");
    ASSERT_EQ(sheet.costList[0].subCostList.size(), 2);
    EXPECT_EQ(sheet.costList[0].subCostList[0].costName, "头孢呋辛钠");
    EXPECT_EQ(sheet.costList[0].subCostList[0].quantity, "2");
    EXPECT_EQ(sheet.costList[0].subCostList[1].valuationAmount, "10.50");
    EXPECT_TRUE(sheet.costList[1].subCostList.isEmpty());
    EXPECT_EQ(expenses.pager.currentPage, "1");
    EXPECT_EQ(expenses.pager.totalPages, "1");
    // nextPage is missing from the pager, so it stays null while the pager's other fields are
    // read.
    EXPECT_TRUE(expenses.pager.nextPage.isNull());
}

struct UnusableSheetCase
{
    const char *name;
    const char *data;
};

void PrintTo(const UnusableSheetCase &c, std::ostream *os)
{
    *os << c.name;
}

class PaymentsUnusableSheet : public ::testing::TestWithParam<UnusableSheetCase>
{
protected:
    void SetUp() override { PaymentsModels::registerAll(); }
};

// The answer still decodes; only its sheet counts as absent.
TEST_P(PaymentsUnusableSheet, SheetIsLeftUnsetAndPagingStays)
{
    const QVariant model = decode("ExpensesModel", object(GetParam().data));
    ASSERT_TRUE(model.isValid());
    const auto expenses = as<ExpensesModel>(model);
    // Each answer lacks something the sheet needs: the result, its costList, one category's
    // subCostList, or a result that is an object. The whole result then equals a default Result,
    // while the pager, given as text or as a number, still reads "3".
    EXPECT_EQ(expenses.result, Result());
    EXPECT_EQ(expenses.pager.totalPages, "3");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PaymentsUnusableSheet,
    ::testing::Values(
        UnusableSheetCase{"NoResult", R"({"pager": {"totalPages": "3"}})"},
        UnusableSheetCase{
            "ResultWithoutCostList",
            R"({"result": {"totalCost": "12.00", "hosName": "市第一人民医院"}, "pager": {"totalPages": 3}})"},
        UnusableSheetCase{"CategoryWithoutItems",
                          R"({"result": {"totalCost": "12.00", "costList": [
                                 {"category": "西药费", "subCostList": [{"costName": "维生素C"}]},
                                 {"category": "检查费", "categoryCost": "12.00"}]},
                              "pager": {"totalPages": "3"}})"},
        UnusableSheetCase{"ResultAsText", R"({"result": "none", "pager": {"totalPages": "3"}})"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PaymentsDecoding, SheetAndCategoryRefuseWithoutTheirLists)
{
    // Result needs its costList and Costlist its subCostList; other fields may be missing, since
    // an empty subCostList alone decodes.
    EXPECT_FALSE(decode("Result", object(R"({"totalCost": "12.00"})")).isValid());
    EXPECT_FALSE(decode("Costlist", object(R"({"category": "西药费", "categoryCost": "35.50"})")).isValid());
    EXPECT_TRUE(decode("Costlist", object(R"({"subCostList": []})")).isValid());
}

TEST_F(PaymentsDecoding, DunningNoticeKeepsAmountsAndDatesAsSent)
{
    // The notice holds numbers, amounts with different decimals and slash dates, all kept as the
    // text they were sent as, with no two-decimal rewriting.
    const QVariant model = decode("RemindersModel", object(R"({
        "temporaryPay": 20, "totalCost": "35", "medicareCost": "12.3", "prepaidCost": "3000.00",
        "deadline": "2016/05/20 18:00:00", "hosName": "市第一人民医院", "sickRoom": "7病区", "bedNo": 12,
        "createDate": "2016/05/12 09:15:30", "hosId": "12"
    })"));
    ASSERT_TRUE(model.isValid());
    const auto notice = as<RemindersModel>(model);
    EXPECT_EQ(notice.temporaryPay, "20");
    EXPECT_EQ(notice.totalCost, "35");
    EXPECT_EQ(notice.medicareCost, "12.3");
    EXPECT_EQ(notice.deadline, "2016/05/20 18:00:00");
    EXPECT_EQ(notice.bedNo, "12");
    EXPECT_EQ(notice.createDate, "2016/05/12 09:15:30");
    // payableCost is not in the answer, so it stays null.
    EXPECT_TRUE(notice.payableCost.isNull());
}

// A day's sheet is its total, a dunning notice the sum it asks for: an
// answer without them (missing, empty, garbled) is no sheet or notice of the
// day asked, and neither is one whose amount is not its row's (the answer
// names no day).
TEST_F(PaymentsDecoding, ASheetOrNoticeAnswerWithoutItsAmountIsNone)
{
    // The demo's rows: the sheet of 2026-12-10 cost 298.8, the notice of that day asks 2000.
    const AskedRecord sheetDay{QStringLiteral("2026-12-10"), {{QStringLiteral("totalCost"), QStringLiteral("298.8")}}};
    const AskedRecord noticeDay{QStringLiteral("2026-12-10"),
                                {{QStringLiteral("temporaryPay"), QStringLiteral("2000")}}};
    const std::optional<ExpensesModel> sheet =
        ExpensesModel::from(SandboxFixtureData::data("102202", {{"costDay", "2026-12-10"}}), sheetDay);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->result.costList.isEmpty());
    // The record's "298.8" matches the answer's total, which the model then writes with two
    // decimals.
    EXPECT_EQ(sheet->result.totalCost, QStringLiteral("298.80"));
    const std::optional<RemindersModel> notice =
        RemindersModel::from(SandboxFixtureData::data("102203", {{"costDay", "2026-12-10"}}), noticeDay);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->temporaryPayText(), QStringLiteral("2000.00"));
    // Another day's answer is not the day asked.
    EXPECT_FALSE(ExpensesModel::from(SandboxFixtureData::data("102202", {{"costDay", "2026-12-11"}}), sheetDay));
    EXPECT_FALSE(RemindersModel::from(SandboxFixtureData::data("102203", {{"costDay", "2026-12-03"}}), noticeDay));

    // One record with both amounts, so each answer below can be tried against the sheet reader and
    // the notice reader at once.
    const AskedRecord day{QStringLiteral("2026-12-10"),
                          {{QStringLiteral("totalCost"), QStringLiteral("386.5")},
                           {QStringLiteral("temporaryPay"), QStringLiteral("2000")}}};
    struct Case
    {
        const char *answer;
        bool sheet;
        bool notice;
    };
    // Amounts are compared as numbers: 386.5, "386.50" and " 386.500 " all match "386.5", while
    // 386.51, 0, an empty text, letters and a unit suffix such as "386.5元" do not. The sheet's
    // total is read inside result, the notice's temporaryPay at the top level, so a totalCost
    // outside result matches neither.
    const Case cases[] = {
        {R"({"result":{"totalCost":"386.50","costList":[]},"temporaryPay":"2000"})", true, true},
        {R"({"result":{"totalCost":386.5,"costList":[]},"temporaryPay":2000})", true, true},
        {R"({"result":{"totalCost":" 386.500 ","costList":[]},"temporaryPay":"2000.00"})", true, true},
        {R"({"result":{"totalCost":"386.51","costList":[]},"temporaryPay":"2000.01"})", false, false},
        {R"({"result":{"totalCost":0,"costList":[]},"temporaryPay":0})", false, false},
        {R"({"result":{"costList":[]},"totalCost":"386.50"})", false, false},
        {R"({"result":{"totalCost":"","costList":[]},"temporaryPay":""})", false, false},
        {R"({"result":{"totalCost":"abc","costList":[]},"temporaryPay":"abc"})", false, false},
        {R"({"result":{"totalCost":"待定","costList":[]},"temporaryPay":"待定"})", false, false},
        {R"({"result":{"totalCost":"386.5元","costList":[]},"temporaryPay":"2000元"})", false, false},
        {R"({"result":{},"pager":{"totalPages":"1"}})", false, false},
        {"{}", false, false},
        {"[]", false, false},
        {"null", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(ExpensesModel::from(ReaderAnswers::json(c.answer), day).has_value(), c.sheet);
        EXPECT_EQ(RemindersModel::from(ReaderAnswers::json(c.answer), day).has_value(), c.notice);
    }
    // Without the row's amount nothing tells the day.
    const char *good = R"({"result":{"totalCost":"386.50","costList":[]},"temporaryPay":"2000"})";
    // A record holding only its date gives neither reader an amount to compare, so even a good
    // answer is refused.
    EXPECT_FALSE(ExpensesModel::from(ReaderAnswers::json(good), AskedRecord{QStringLiteral("2026-12-10")}));
    EXPECT_FALSE(RemindersModel::from(ReaderAnswers::json(good), AskedRecord{QStringLiteral("2026-12-10")}));
}

} // namespace
