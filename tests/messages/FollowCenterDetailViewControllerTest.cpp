/*
 * Tests the follow-up satisfaction survey. SurveyForm's static rules flatten categories into
 * questions, pick option rows and free-text labels per question type, match earlier answers, build
 * one answer record per question and find an open mandatory question. The screen side is
 * FollowCenterDetailViewController, opened from a FollowCenterViewController menu row; it loads
 * its questions with request 102801 and sends every record in one 102802 request. Types 0 to 4 are
 * exercised: 0 is free text only, 1 and 3 keep one choice, 2 and 4 keep several, and 3 and 4 show
 * the option 其他 as a free-text label instead of a row.
 */
#include "messages/FollowCenterAnwserTableViewCell.h"
#include "messages/FollowCenterDetailViewController.h"
#include "messages/FollowCenterViewController.h"
#include "messages/models/SurveyForm.h"

#include "core/UserDefaultsUtils.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds one question as the survey answer holds it. values, the earlier answers, is added only
// when given, so cases without values really lack the key. isSatisfiedQuestion is always "1" and
// comes back in each record.
QJsonObject surveyQuestion(const char *id, int type, const char *text, QJsonArray answers, bool mandatory = false,
                           QJsonObject values = {})
{
    QJsonObject question{{QStringLiteral("questionId"), QString::fromUtf8(id)},
                         {QStringLiteral("question"), QString::fromUtf8(text)},
                         {QStringLiteral("type"), type},
                         {QStringLiteral("answers"), answers},
                         {QStringLiteral("isMandatory"), mandatory},
                         {QStringLiteral("isSatisfiedQuestion"), QStringLiteral("1")}};
    if (!values.isEmpty())
        question.insert(QStringLiteral("values"), values);
    return question;
}

// Each pair becomes an option object with answerId and content texts.
QJsonArray surveyOptions(std::initializer_list<std::pair<const char *, const char *>> options)
{
    QJsonArray list;
    for (const auto &[id, content] : options)
        list.append(QJsonObject{{QStringLiteral("answerId"), QString::fromUtf8(id)},
                                {QStringLiteral("content"), QString::fromUtf8(content)}});
    return list;
}

// A category of two questions, then one of each other type outside categories.
QJsonObject surveyAnswer()
{
    // Ids "1" and "12" make sure an earlier "12" does not also choose "1".
    const QJsonArray yesNo = surveyOptions({{"1", "满意"}, {"12", "不满意"}});
    // The category's first question, q1, has the earlier choice "12", which is row 1; q2 has the
    // earlier choices "3,5", which are rows 0 and 2.
    const QJsonObject category{
        {QStringLiteral("isCategory"), true},
        {QStringLiteral("content"), QStringLiteral("挂号服务")},
        {QStringLiteral("categories"),
         QJsonArray{QJsonObject{{QStringLiteral("question"),
                                 surveyQuestion("q1", 1, "挂号是否方便", yesNo, true, {{"choice_id", "12"}})}},
                    QJsonObject{{QStringLiteral("question"),
                                 surveyQuestion("q2", 2, "哪些方面满意",
                                                surveyOptions({{"3", "速度"}, {"4", "态度"}, {"5", "环境"}}), false,
                                                {{"choice_ids", "3,5"}})}}}}};
    // Wraps a question as an item outside any category.
    const auto plain = [](const QJsonObject &question) {
        return QJsonObject{{QStringLiteral("isCategory"), false}, {QStringLiteral("question"), question}};
    };
    // q3's earlier text and other id are carried into its record unchanged when the user leaves
    // them alone.
    return QJsonObject{
        {QStringLiteral("categories"),
         QJsonArray{category,
                    plain(surveyQuestion("q3", 0, "其他建议", {}, true, {{"other_value", "很好"}, {"other_id", "9"}})),
                    plain(surveyQuestion("q4", 3, "候诊时间",
                                         surveyOptions({{"6", "较短"}, {"7", "较长"}, {"8", "其他"}}), true)),
                    plain(surveyQuestion("q5", 4, "还想要的服务", surveyOptions({{"10", "停车"}, {"11", "其他"}})))}}};
}

class SurveyTest : public ::testing::Test, protected ScreenHarness
{
protected:
    void SetUp() override
    {
        // selectHosId supplies the hosId sent with both survey requests.
        UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("880001")},
                                                   {QStringLiteral("UserRealName"), QStringLiteral("张三")},
                                                   {QStringLiteral("selectHosId"), QStringLiteral("1001")}});
        menu = new FollowCenterViewController;
        showInStack(menu);
        flush();
    }
    // Clicks the centre of the menu row; the result is null unless that row pushed a
    // FollowCenterDetailViewController.
    FollowCenterDetailViewController *openSurvey(int row)
    {
        QTest::mouseClick(menu->tableView()->listView()->viewport(), Qt::LeftButton, {},
                          menu->tableView()->rowRect(0, row).center());
        flush();
        survey = qobject_cast<FollowCenterDetailViewController *>(stack()->topViewController());
        return survey;
    }
    void tapOption(int section, int row) { tap(survey->rowsOf(section).at(row)); }
    // Reads the selection mark of every option cell in a section, in row order.
    QList<bool> chosen(int section) const
    {
        QList<bool> marks;
        for (FollowCenterAnwserTableViewCell *cell : survey->rowsOf(section))
            marks << cell->isSelected();
        return marks;
    }

    QPointer<FollowCenterViewController> menu;
    QPointer<FollowCenterDetailViewController> survey;
};

} // namespace

TEST(SurveyRules, FlattensCategoriesAndShowsOptionsPerType)
{
    // Categories flatten in place into their questions, and only the first question of a category
    // carries the category title as content.
    const QList<SurveyQuestion> questions = SurveyForm::flatten(Survey::from(surveyAnswer()).value());
    QStringList ids, titles;
    for (const SurveyQuestion &q : questions) {
        ids << q.questionId.toString();
        titles << q.content;
    }
    EXPECT_EQ(ids, (QStringList{"q1", "q2", "q3", "q4", "q5"}));
    EXPECT_EQ(titles, (QStringList{"挂号服务", "", "", "", ""}));

    struct Case
    {
        int index;
        int rows;
        QString freeText;
    };
    // Rows and free-text labels per question: q1 shows both options and q2 all three. q3 shows no
    // rows and uses its own question text as the label. q4 and q5 drop the option 其他 from their
    // rows and use it as the label.
    const Case cases[] = {{0, 2, ""}, {1, 3, ""}, {2, 0, "其他建议"}, {3, 2, "其他"}, {4, 1, "其他"}};
    for (const Case &c : cases) {
        EXPECT_EQ(SurveyForm::rowOptions(questions.at(c.index)).size(), c.rows) << c.index;
        EXPECT_EQ(SurveyForm::freeTextLabel(questions.at(c.index)), c.freeText) << c.index;
    }
}

TEST(SurveyRules, EarlierAnswersMatchWholeIds)
{
    struct Case
    {
        int type;
        QJsonObject values;
        QList<int> rows;
    };
    // With ids "1", "12" and "2", an earlier answer matches only whole ids: "12" chooses row 1,
    // the number 2 chooses row 2, and "1,2" chooses rows 0 and 2.
    const QJsonArray options = surveyOptions({{"1", "a"}, {"12", "b"}, {"2", "c"}});
    const Case cases[] = {
        {1, {{"choice_id", "12"}}, {1}}, // "12" is not also "1" or "2"
        {1, {{"choice_id", 2}}, {2}},
        {2, {{"choice_ids", "1,2"}}, {0, 2}},
        {2, {{"choice_ids", "12"}}, {1}},
        {2, {{"choice_id", "1"}}, {}}, // a multiple choice reads choice_ids only
        {1, {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            SurveyForm::earlierRows(SurveyQuestion::from(surveyQuestion("q", c.type, "?", options, false, c.values))),
            c.rows)
            << QJsonDocument(c.values).toJson().toStdString();
}

// Numbers in the answers are copied as the one number rule writes them: every
// digit of a long id, never converted blindly to an integer.
TEST(SurveyRules, NumbersInAnswersAreCopiedWhole)
{
    const SurveyForm::Person person{QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("2")};
    struct Case
    {
        QJsonValue number;
        const char *text;
    };
    // Large doubles keep their exponent form, while a negative value past the 32-bit range and an
    // 18-digit qint64 keep every digit. A fraction stays 7.9.
    const Case cases[] = {{1e300, "1e+300"},
                          {-1e300, "-1e+300"},
                          {-2147483649.0, "-2147483649"},
                          {7.9, "7.9"},
                          {qint64(110101199003074519), "110101199003074519"}};
    for (const Case &c : cases) {
        // The same value goes in as other_id and as choice_value, and must come out as the same
        // text under answerOtherIds and answerChoiceValue.
        const QJsonObject record =
            SurveyForm::record(SurveyQuestion::from(surveyQuestion(
                                   "q", 0, "?", {}, false, {{"other_id", c.number}, {"choice_value", c.number}})),
                               {}, person, {});
        EXPECT_EQ(record.value(QStringLiteral("answerOtherIds")).toString(), QLatin1String(c.text)) << c.text;
        EXPECT_EQ(record.value(QStringLiteral("answerChoiceValue")).toString(), QLatin1String(c.text)) << c.text;
    }
}

TEST(SurveyRules, RecordsAndTheMandatoryCheck)
{
    const QDateTime now(QDate(2026, 12, 12), QTime(8, 30, 0));
    const SurveyForm::Person person{QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("2")};
    const QJsonArray options = surveyOptions({{"6", "较短"}, {"7", "较长"}, {"8", "其他"}});

    // A single choice on row 1 sends answerChoiceId "7" and every other answer field as an empty
    // text. The person goes out as psnId, patientName and clinicType, and the time as yyyy-MM-dd
    // HH:mm:ss.
    const QJsonObject single =
        SurveyForm::record(SurveyQuestion::from(surveyQuestion("q4", 3, "候诊时间", options)), {1}, person, now);
    EXPECT_EQ(single, (QJsonObject{{"psnId", "880001"},
                                   {"patientName", "张三"},
                                   {"clinicType", "2"},
                                   {"questionId", "q4"},
                                   {"questionType", 3},
                                   {"answerChoiceId", "7"},
                                   {"answerChoiceIds", ""},
                                   {"answerOtherIds", ""},
                                   {"answerOtherValues", ""},
                                   {"answerTime", "2026-12-12 08:30:00"},
                                   {"isSatisfiedQuestion", "1"},
                                   {"answerChoiceValue", ""},
                                   {"answerChoiceValues", ""}}));
    // With no row chosen, a single choice leaves answerChoiceId out rather than sending it empty.
    const QJsonObject none =
        SurveyForm::record(SurveyQuestion::from(surveyQuestion("q4", 1, "?", options)), {}, person, now);
    EXPECT_FALSE(none.contains(QStringLiteral("answerChoiceId")));
    // Chosen rows of a multiple choice are joined by commas in answerChoiceIds, while
    // answerChoiceId stays empty.
    const QJsonObject multiple =
        SurveyForm::record(SurveyQuestion::from(surveyQuestion("q", 4, "?", options)), {0, 1}, person, now);
    EXPECT_EQ(multiple.value(QStringLiteral("answerChoiceIds")).toString(), QStringLiteral("6,7"));
    EXPECT_EQ(multiple.value(QStringLiteral("answerChoiceId")).toString(), QString());

    struct Case
    {
        int type;
        QList<int> rows;
        QString text;
        bool answered;
    };
    // A mandatory question counts as answered with text for type 0, a row for types 1 and 2, text
    // for type 3, and text or a row for type 4.
    const Case cases[] = {
        {0, {}, "", false}, {0, {}, "好", true},   {1, {}, "", false}, {1, {0}, "", true},
        {2, {}, "", false}, {2, {1}, "", true},    {3, {}, "", false}, {3, {}, "太久", true},
        {4, {}, "", false}, {4, {}, "太久", true}, {4, {0}, "", true},
    };
    for (const Case &c : cases) {
        SurveyQuestion question = SurveyQuestion::from(surveyQuestion("q", c.type, "必答题", options, true));
        // withOtherValue yields a question holding the free text, and the record is built from
        // that question.
        if (!c.text.isEmpty())
            question = SurveyForm::withOtherValue(question, c.text);
        const QJsonArray records{SurveyForm::record(question, c.rows, person, now)};
        // unanswered gives a value when the question still counts as open.
        EXPECT_EQ(SurveyForm::unanswered({question}, records).has_value(), !c.answered) << c.type;
    }
}

TEST(SurveyRules, CategoryAndMandatoryFlagsComeAsBooleansNumbersOrTexts)
{
    const SurveyForm::Person person{QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("2")};
    const QDateTime now(QDate(2026, 12, 12), QTime(8, 30, 0));
    struct Case
    {
        QJsonValue value;
        bool yes;
    };
    // true, 1 and "1" read as yes; false, 0, "0" and null read as no.
    const Case cases[] = {{true, true},         {1, true},  {QStringLiteral("1"), true},
                          {false, false},       {0, false}, {QStringLiteral("0"), false},
                          {QJsonValue(), false}};
    for (const Case &c : cases) {
        const std::string name = QJsonDocument(QJsonArray{c.value}).toJson(QJsonDocument::Compact).toStdString();
        QJsonObject question = surveyQuestion("q1", 0, "其他建议", {});
        question.insert(QStringLiteral("isMandatory"), c.value);
        // The item holds both a plain question and a category, so the isCategory flag decides
        // which one flatten keeps. When the flag is yes, flatten keeps q1 with the title; when it
        // is no, it keeps the plain question without a title.
        const QJsonObject item{
            {QStringLiteral("isCategory"), c.value},
            {QStringLiteral("content"), QStringLiteral("挂号服务")},
            {QStringLiteral("question"), surveyQuestion("plain", 0, "?", {})},
            {QStringLiteral("categories"), QJsonArray{QJsonObject{{QStringLiteral("question"), question}}}}};
        const QList<SurveyQuestion> questions =
            SurveyForm::flatten(Survey::from(QJsonObject{{QStringLiteral("categories"), QJsonArray{item}}}).value());
        ASSERT_EQ(questions.size(), 1) << name;
        EXPECT_EQ(questions.first().questionId.toString(), c.yes ? "q1" : "plain") << name;
        EXPECT_EQ(questions.first().content, c.yes ? "挂号服务" : "") << name;

        // The same value used as isMandatory decides whether an empty record leaves the question
        // open.
        const SurveyQuestion read = SurveyQuestion::from(question);
        const QJsonArray records{SurveyForm::record(read, {}, person, now)};
        EXPECT_EQ(SurveyForm::unanswered({read}, records).has_value(), c.yes) << name;
    }
}

TEST_F(SurveyTest, TheMenuOpensEachKindWithItsTitle)
{
    // hang leaves 102801 unanswered, so the screen's title and request are read before any load
    // finishes.
    http.hang(QStringLiteral("102801"));
    // Menu row 1 opens the survey for displayType "2".
    ASSERT_TRUE(openSurvey(1));
    EXPECT_EQ(survey->displayType(), QStringLiteral("2"));
    EXPECT_EQ(survey->title(), QStringLiteral("住院满意度调查"));
    ASSERT_TRUE(waitForRequest(QStringLiteral("102801")));
    const QJsonObject args = http.last(QStringLiteral("102801")).args();
    EXPECT_EQ(args.value(QStringLiteral("hosId")).toString(), QStringLiteral("1001"));
    EXPECT_EQ(args.value(QStringLiteral("displayType")).toString(), QStringLiteral("2"));
    EXPECT_EQ(args.value(QStringLiteral("psnId")).toString(), QStringLiteral("880001"));
    EXPECT_EQ(args.value(QStringLiteral("sysCode")).toString(), QStringLiteral("5830264"));
    // queryDate is checked only for the yyyy-MM-dd form, not for a fixed day.
    EXPECT_TRUE(
        QDate::fromString(args.value(QStringLiteral("queryDate")).toString(), QStringLiteral("yyyy-MM-dd")).isValid());
}

TEST_F(SurveyTest, AFailedLoadSendsNothing)
{
    // A refused load disables submit, and even a forced trigger sends no 102802 and shows no
    // alert.
    http.answer(QStringLiteral("102801"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("问卷不存在")}});
    ASSERT_TRUE(openSurvey(0));
    flush();
    EXPECT_FALSE(survey->submitItem()->isEnabled());
    survey->submitItem()->trigger();
    flush();
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("102802")));
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(SurveyTest, EarlierAnswersAreChosenAndTheAnswersGoOutPerQuestion)
{
    http.answerData(QStringLiteral("102801"), surveyAnswer());
    ASSERT_TRUE(openSurvey(0));
    flush();
    ASSERT_EQ(survey->questions().size(), 5);
    // Earlier answers are preselected: "12" marks row 1 of q1, and "3,5" marks rows 0 and 2 of q2.
    EXPECT_EQ(chosen(0), (QList<bool>{false, true}));
    EXPECT_EQ(chosen(1), (QList<bool>{true, false, true}));
    EXPECT_TRUE(survey->findChild<QWidget *>(QStringLiteral("section0"))->findChildren<QLabel *>().size() > 0);

    // Single choice keeps one row; tapping a chosen row takes it back.
    tapOption(0, 0);
    EXPECT_EQ(chosen(0), (QList<bool>{true, false}));
    // In the multiple choice each tap toggles only its own row, so row 1 joins rows 0 and 2, and
    // then row 0 leaves.
    tapOption(1, 1);
    EXPECT_EQ(chosen(1), (QList<bool>{true, true, true}));
    tapOption(1, 0);
    EXPECT_EQ(chosen(1), (QList<bool>{false, true, true}));

    // The mandatory single choice with free text is still open.
    survey->submitItem()->trigger();
    flush();
    // q3 is mandatory but already filled by its earlier text, so the first open mandatory question
    // is q4. The toast names q4, and nothing is sent.
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("请填写或选择\"候诊时间\"")});
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("102802")));

    const QList<QPlainTextEdit *> texts = survey->findChildren<QPlainTextEdit *>(QStringLiteral("textViewAnwser"));
    // The three free-text views belong to q3, q4 and q5 in that order, so index 1 is q4's.
    ASSERT_EQ(texts.size(), 3);
    texts.at(1)->setPlainText(QStringLiteral("约半小时"));
    http.answer(QStringLiteral("102802"),
                QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("messageOut"), QStringLiteral("提交成功")}});
    survey->submitItem()->trigger();
    ASSERT_TRUE(waitForRequest(QStringLiteral("102802")));
    const QJsonObject args = http.last(QStringLiteral("102802")).args();
    EXPECT_EQ(args.value(QStringLiteral("hosId")).toString(), QStringLiteral("1001"));
    const QJsonArray records = args.value(QStringLiteral("recordList")).toArray();
    ASSERT_EQ(records.size(), 5);
    // Records follow question order. q1 sends the id "1" of its new row, and q2 sends the ids
    // "4,5" of its remaining rows. q3 sends its earlier text and other id, and q4 sends only its
    // free text, with no answerChoiceId.
    EXPECT_EQ(records.at(0).toObject().value(QStringLiteral("answerChoiceId")).toString(), QStringLiteral("1"));
    EXPECT_EQ(records.at(1).toObject().value(QStringLiteral("answerChoiceIds")).toString(), QStringLiteral("4,5"));
    EXPECT_EQ(records.at(2).toObject().value(QStringLiteral("answerOtherValues")).toString(), QStringLiteral("很好"));
    EXPECT_EQ(records.at(2).toObject().value(QStringLiteral("answerOtherIds")).toString(), QStringLiteral("9"));
    EXPECT_FALSE(records.at(3).toObject().contains(QStringLiteral("answerChoiceId")));
    EXPECT_EQ(records.at(3).toObject().value(QStringLiteral("answerOtherValues")).toString(),
              QStringLiteral("约半小时"));
    for (const QJsonValue &record : records)
        EXPECT_EQ(record.toObject().value(QStringLiteral("clinicType")).toString(), QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_TRUE(alerts().value(0).endsWith(QStringLiteral("|提交成功")));
    closeAlerts();
    flush();
    EXPECT_EQ(stack()->topViewController(), survey.data()) << "the questionnaire stays open";
}
