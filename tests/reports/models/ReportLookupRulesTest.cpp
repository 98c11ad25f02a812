/*
 * Tests ReportLookupRules, which turns a parameter table (a function from code to text) into
 * Settings, then judges and builds a report lookup from those settings and the user's Input. Each
 * test first builds Settings through settings(table(...)), then calls cardPlaceholder, the day
 * helpers, firstProblem or query. The parameter tests rest on the difference between a missing
 * code, an empty text and a null text, which table keeps apart.
 */
#include "reports/models/ReportLookupRules.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using Settings = ReportLookupRules::Settings;

// A parameter table: codes not listed have no row (empty text); a null value is a row without value.
ReportLookupRules::Parameter table(const QHash<QString, QString> &rows)
{
    // A missing code must give a non-null empty text: rows.value(code) would give a null QString,
    // which settings reads as a row without value, as the noValue case below shows by collapsing
    // the band.
    return [rows](const QString &code) { return rows.contains(code) ? rows.value(code) : QString(QLatin1String("")); };
}

struct PlaceholderCase
{
    const char *types;
    const char *placeholder;
};

class CardPlaceholder : public ::testing::TestWithParam<PlaceholderCase>
{
};

TEST_P(CardPlaceholder, NamesTheKindsInDigitOrder)
{
    EXPECT_EQ(ReportLookupRules::cardPlaceholder(QString::fromUtf8(GetParam().types)),
              QString::fromUtf8(GetParam().placeholder));
}

// Worked from the cases: "135" names three kinds, "91" puts kind 1's name before kind 9's, "8" and
// "" give the bare prefix, and "1,1;x" gives kind 1 once, so repeats and non-digits are dropped.
INSTANTIATE_TEST_SUITE_P(Types, CardPlaceholder,
                         ::testing::Values(PlaceholderCase{"135", "扫一扫或输入就诊卡号/病历ID号/引导单号"},
                                           PlaceholderCase{"91", "扫一扫或输入就诊卡号/合同号"},
                                           PlaceholderCase{"2467", "扫一扫或输入健康卡号/门诊卡号/医保卡号/银行卡号"},
                                           PlaceholderCase{"8", "扫一扫或输入"}, PlaceholderCase{"", "扫一扫或输入"},
                                           PlaceholderCase{"1,1;x", "扫一扫或输入就诊卡号"}));

TEST(ReportLookupRules, EveryFlagIsOnOnlyForTheExactTextZero)
{
    const QStringList flags{"HOS_CARD_DATE_SHOW",   "HOS_CARD_NAME_EDIT", "HOS_CARD_IDCARD_SHOW",
                            "HOS_CARD_IDCARD_EDIT", "HOS_CARD_CARD_SHOW", "HOS_CARD_CHECKNUM_SHOW"};
    auto on = [](const Settings &s) {
        return QList<bool>{s.showTime,         s.nameEditable,   s.fillIdNumber,
                           s.idNumberEditable, s.showCardNumber, s.showReportNumber};
    };
    // Leading spaces, a doubled zero, "1", "false" and an empty row all leave every flag off.
    for (const char *value : {"1", " 0", "00", "", "false"}) {
        QHash<QString, QString> rows;
        for (const QString &flag : flags)
            rows.insert(flag, QString::fromUtf8(value));
        EXPECT_EQ(on(ReportLookupRules::settings(table(rows))), QList<bool>(6, false)) << value;
    }
    QHash<QString, QString> rows;
    for (const QString &flag : flags)
        rows.insert(flag, QStringLiteral("0"));
    EXPECT_EQ(on(ReportLookupRules::settings(table(rows))), QList<bool>(6, true));
    // Codes that are missing leave their flags off, so only the one listed flag is on.
    EXPECT_EQ(on(ReportLookupRules::settings(table({{"HOS_CARD_NAME_EDIT", "0"}}))),
              (QList<bool>{false, true, false, false, false, false}));
}

TEST(ReportLookupRules, TextsDaysAndKindFromTheParameters)
{
    const Settings full = ReportLookupRules::settings(table({{"HOS_CARD_TITLE_TIPS", "请输入本人就诊卡号"},
                                                             {"HOS_CARD_DAYS_NUM", "7"},
                                                             {"REPORT_CARD_NAME", "就诊卡号"},
                                                             {"HOS_CHECK_CARD_TYPE", "13"},
                                                             {"HOS_CARD_TIPS_SHOW", "仅可查询近期报告"},
                                                             {"IF_SHOW_EXAMING", "1"}}));
    EXPECT_EQ(full.tips, "请输入本人就诊卡号");
    EXPECT_FALSE(full.tipsCollapsed);
    // With a window of 7 days, daysNumber and timeTravelDay both take 7 and autoSetTimeTravel
    // turns on; with no parameters, daysNumber is 0 while timeTravelDay falls back to 29.
    EXPECT_EQ(full.daysNumber, 7);
    EXPECT_EQ(full.timeTravelDay, 7);
    EXPECT_TRUE(full.autoSetTimeTravel);
    EXPECT_EQ(full.cardName, "就诊卡号");
    EXPECT_EQ(full.cardPlaceholder, "扫一扫或输入就诊卡号/病历ID号");
    EXPECT_EQ(full.confirmation, "仅可查询近期报告");
    EXPECT_TRUE(full.labOnly);
    EXPECT_EQ(full.funcode(), "101003");
    EXPECT_EQ(full.listTitle(), "检验报告");

    const Settings none = ReportLookupRules::settings(table({}));
    EXPECT_EQ(none.tips, "");
    EXPECT_FALSE(none.tipsCollapsed) << "a missing parameter keeps the band";
    EXPECT_EQ(none.daysNumber, 0) << "the pickers reckon without a window";
    EXPECT_EQ(none.timeTravelDay, 29);
    EXPECT_FALSE(none.autoSetTimeTravel);
    EXPECT_TRUE(none.confirmation.isEmpty());
    EXPECT_FALSE(none.labOnly);
    EXPECT_EQ(none.funcode(), "101001");
    EXPECT_EQ(none.listTitle(), "我的报告");
    EXPECT_FALSE(none.showsScanItem());

    const Settings noValue = ReportLookupRules::settings(table({{"HOS_CARD_TITLE_TIPS", QString()}}));
    EXPECT_TRUE(noValue.tipsCollapsed) << "a row without value collapses the band";
    EXPECT_EQ(noValue.tips, "");
}

TEST(ReportLookupRules, LatestPickerDays)
{
    const QDate today(2016, 3, 10);
    // Without autoSet the latest day is today, whatever the count.
    EXPECT_EQ(ReportLookupRules::latestDay(false, 7, today), today);
    EXPECT_EQ(ReportLookupRules::latestDay(true, 7, today), QDate(2016, 3, 4)) << "N - 1 days before today";
    // With autoSet, a count of N goes N - 1 days back: 7 gives six days before today and 1 gives
    // today. A count of 0 gives 29 days back in this leap-year March.
    EXPECT_EQ(ReportLookupRules::latestDay(true, 0, today), QDate(2016, 2, 10));
    EXPECT_EQ(ReportLookupRules::latestDay(true, 1, today), today);
}

TEST(ReportLookupRules, DayTexts)
{
    EXPECT_EQ(ReportLookupRules::dayText(QDate(2015, 3, 5)), "2015年03月05日");
    EXPECT_EQ(ReportLookupRules::slashed("2015年03月05日"), "2015/03/05");
    EXPECT_EQ(ReportLookupRules::dayNumber("2015年11月12日"), 20151112);
    EXPECT_EQ(ReportLookupRules::dayFromText("2016年02月29日"), QDate(2016, 2, 29));
}

struct ProblemCase
{
    const char *name;
    QHash<QString, QString> parameters;
    ReportLookupRules::Input input;
    const char *message;
    const char *button;
};

// Lets gtest name a failing parameter by its case name instead of dumping its bytes.
void PrintTo(const ProblemCase &c, std::ostream *os)
{
    *os << c.name;
}

class LookupChecks : public ::testing::TestWithParam<ProblemCase>
{
};

TEST_P(LookupChecks, StopAtTheFirstFailingCheck)
{
    const ProblemCase &c = GetParam();
    // An empty message and an empty button mean that no check failed, as in "complete".
    const auto problem = ReportLookupRules::firstProblem(ReportLookupRules::settings(table(c.parameters)), c.input);
    EXPECT_EQ(problem.message, QString::fromUtf8(c.message));
    EXPECT_EQ(problem.button, QString::fromUtf8(c.button));
}

// Setting the three show flags to "0" turns on the date rows, the card row and the report-number
// row, so every check applies; the card name feeds the card message.
const QHash<QString, QString> kAllRows{{"HOS_CARD_DATE_SHOW", "0"},
                                       {"HOS_CARD_CARD_SHOW", "0"},
                                       {"HOS_CARD_CHECKNUM_SHOW", "0"},
                                       {"REPORT_CARD_NAME", "就诊卡号"}};
ReportLookupRules::Input input(bool hospitalChosen, const char *start, const char *end, const char *card,
                               const char *report)
{
    ReportLookupRules::Input in;
    in.hospitalChosen = hospitalChosen;
    in.startDay = QString::fromUtf8(start);
    in.endDay = QString::fromUtf8(end);
    in.cardNumber = QString::fromUtf8(card);
    in.reportNumber = QString::fromUtf8(report);
    return in;
}

// The "no hospital" case leaves every field empty yet reports only the hospital, so that check
// comes first. With the date rows hidden, empty days are not asked for, but an inverted pair is
// still refused, and with a different button text. The card message is built from
// REPORT_CARD_NAME, and equal start and end days pass the order check.
INSTANTIATE_TEST_SUITE_P(
    Rules, LookupChecks,
    ::testing::Values(
        ProblemCase{"no hospital", kAllRows, input(false, "", "", "", ""), "请选择医院", "确认"},
        ProblemCase{"no start", kAllRows, input(true, "", "2016年03月01日", "1", "2"), "请设置查询开始日期", "确认"},
        ProblemCase{"no end", kAllRows, input(true, "2016年03月01日", "", "1", "2"), "请设置查询结束日期", "确认"},
        ProblemCase{"start after end", kAllRows, input(true, "2016年03月02日", "2016年03月01日", "1", "2"),
                    "您选择的开始日期大于结束日期，请重新选择!", "确定"},
        ProblemCase{"start after end, rows hidden",
                    {},
                    input(true, "2016年03月02日", "2016年03月01日", "", ""),
                    "您选择的开始日期大于结束日期，请重新选择!",
                    "确定"},
        ProblemCase{"hidden dates empty", {}, input(true, "", "", "", ""), "", ""},
        ProblemCase{"equal dates, no card", kAllRows, input(true, "2016年03月01日", "2016年03月01日", "", "2"),
                    "请输入就诊卡号", "确认"},
        ProblemCase{"no report number", kAllRows, input(true, "2016年02月01日", "2016年03月01日", "1", ""),
                    "请输入报告单号", "确认"},
        ProblemCase{"complete", kAllRows, input(true, "2016年02月01日", "2016年03月01日", "1", "2"), "", ""},
        ProblemCase{"card row hidden", {{"HOS_CARD_CHECKNUM_SHOW", "0"}}, input(true, "", "", "", "R1"), "", ""}));

TEST(ReportLookupRules, QueryTakesTheCardOrTheReportNumberAsBarCode)
{
    const auto in = input(true, "2016年02月01日", "2016年03月01日", "C123", "R456");
    const auto both = ReportLookupRules::query(ReportLookupRules::settings(table(kAllRows)), in);
    // With both rows shown, the report number wins as bar code, and the dates go out slashed.
    EXPECT_EQ(both.barCode, "R456");
    EXPECT_EQ(both.startDate, "2016/02/01");
    EXPECT_EQ(both.endDate, "2016/03/01");

    const auto cardOnly =
        ReportLookupRules::query(ReportLookupRules::settings(table({{"HOS_CARD_CARD_SHOW", "0"}})), in);
    EXPECT_EQ(cardOnly.barCode, "C123");
    EXPECT_EQ(cardOnly.startDate, "") << "hidden date rows send empty dates";
    // Checked on its own line because QString compares a null text and an empty one as equal.
    EXPECT_FALSE(cardOnly.startDate.isNull());
    EXPECT_EQ(cardOnly.endDate, "");
}

} // namespace
