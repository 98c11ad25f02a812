/*
 * Tests the satisfaction evaluation of one visit: the EvaluationForm rules for levels, reasons and
 * refusals, the reading of a stored evaluation, the choice of numId by the hospital's
 * ORDER_SOURCE, and the EvaluateViewController screen. Screen tests push the screen over a plain
 * controller through ScreenHarness. Its fake HTTP client answers request 101802, which loads the
 * stored evaluation, and request 101801, which submits. The screen is editable only when the
 * record's flag reads 0 and the load gave either a known level or no data. A successful submission
 * returns to the controller below.
 */
#include "messages/EvaluateViewController.h"
#include "messages/models/EvaluationForm.h"

#include "core/UserDefaultsUtils.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds a registration whose orderId and hosOrderId differ, so a test can tell which of the two
// went out as numId.
SingleRegistration evaluatedVisit(const QString &ifAlreadyEvaluate)
{
    SingleRegistration record;
    record.hosId = QStringLiteral("1001");
    record.hosName = QStringLiteral("示范市第一人民医院");
    record.deptName = QStringLiteral("呼吸内科");
    record.docName = QStringLiteral("李医生");
    record.orderId = QStringLiteral("R20261201001");
    record.hosOrderId = QStringLiteral("H778899");
    record.ifAlreadyEvaluate = ifAlreadyEvaluate;
    return record;
}

// Stores one HosConfigure entry for hosId 1001 with the given ORDER_SOURCE, which the screen reads
// when it builds numId.
void setOrderSource(const char *value)
{
    UserDefaultsUtils::saveValue(QJsonArray{QJsonObject{{QStringLiteral("hosId"), QStringLiteral("1001")},
                                                        {QStringLiteral("paramCode"), QStringLiteral("ORDER_SOURCE")},
                                                        {QStringLiteral("paramValue"), QString::fromUtf8(value)}}},
                                 QStringLiteral("HosConfigure"));
}

// Each code becomes one rateInfoList entry with the code as text under rateUnsatisfy, the shape
// used both in stored answers and in submissions.
QJsonArray reasonCodes(std::initializer_list<const char *> codes)
{
    QJsonArray list;
    for (const char *code : codes)
        list.append(QJsonObject{{QStringLiteral("rateUnsatisfy"), QString::fromUtf8(code)}});
    return list;
}

class EvaluateTest : public ::testing::Test, protected ScreenHarness
{
protected:
    // psnId is saved before any screen opens because both requests carry it. records stays at the
    // bottom of the stack, so a finished screen can be seen popping back to it.
    void SetUp() override
    {
        UserDefaultsUtils::saveValue(QStringLiteral("880001"), QStringLiteral("psnId"));
        records = new ViewController;
        showInStack(records);
    }
    // Pushes without animation and flushes so the load request goes out. Each call replaces
    // screen, so loops pop the previous screen first.
    EvaluateViewController *open(const QString &ifAlreadyEvaluate)
    {
        screen = new EvaluateViewController;
        screen->setRecentRegistrationEntity(evaluatedVisit(ifAlreadyEvaluate));
        stack()->pushViewController(screen, false);
        flush();
        return screen;
    }
    // Null when the screen shows no submit button, which is how read-only and failed screens are
    // told apart from editable ones.
    BarButtonItem *submitItem() const
    {
        const QList<BarButtonItem *> items = screen->navigationItem()->rightBarButtonItems();
        return items.isEmpty() ? nullptr : items.constFirst();
    }

    // QPointer fields read as null once their controller is deleted.
    QPointer<ViewController> records;
    QPointer<EvaluateViewController> screen;
};

} // namespace

TEST(EvaluationFormRules, ChoicesBecomeArgumentsOrARefusal)
{
    struct Case
    {
        const char *name;
        std::function<void(EvaluationForm &)> choose;
        QString rateVisit;
        QJsonArray rateInfoList;
        std::optional<QString> refusal;
    };
    // Reason row r sends code r + 3: rows 3 and 5 give "6" and "8", and ticking rows 0, 1 and 0
    // leaves only row 1, which gives "4". Level 2 sends "2" with no reasons. Level 3 sends an
    // empty rateVisit and is refused when no reason is ticked.
    const Case cases[] = {
        {"nothing chosen", [](EvaluationForm &) {}, QString(), {}, QStringLiteral("请选择一项评价")},
        {"一般", [](EvaluationForm &f) { f.chooseLevel(2); }, QStringLiteral("2"), {}, std::nullopt},
        {"不满意 with two reasons",
         [](EvaluationForm &f) {
             f.chooseLevel(3);
             f.toggleReason(3);
             f.toggleReason(5);
         },
         QString(), reasonCodes({"6", "8"}), std::nullopt},
        {"a reason ticked twice is off",
         [](EvaluationForm &f) {
             f.chooseLevel(3);
             f.toggleReason(0);
             f.toggleReason(1);
             f.toggleReason(0);
         },
         QString(), reasonCodes({"4"}), std::nullopt},
        {"another level clears the reasons",
         [](EvaluationForm &f) {
             f.chooseLevel(3);
             f.toggleReason(0);
             f.toggleReason(1);
             // Leaving level 3 drops the ticked reasons, so coming back to it is refused until a
             // reason is ticked again.
             f.chooseLevel(1);
             f.chooseLevel(3);
         },
         QString(),
         {},
         QStringLiteral("您必须选择一项不满意内容!")},
        {"rows outside the tables do nothing",
         [](EvaluationForm &f) {
             // Level row 4 and reason row 6 lie past the last rows, so the form keeps no level and
             // refuses as if nothing had been chosen.
             f.chooseLevel(4);
             f.toggleReason(6);
         },
         QString(),
         {},
         QStringLiteral("请选择一项评价")},
    };
    for (const Case &c : cases) {
        EvaluationForm form;
        c.choose(form);
        EXPECT_EQ(form.rateVisit(), c.rateVisit) << c.name;
        EXPECT_EQ(form.rateInfoList(), c.rateInfoList) << c.name;
        EXPECT_EQ(form.refusal(), c.refusal) << c.name;
    }
}

TEST(EvaluationFormRules, StoredEvaluationsNameRowsOrNothing)
{
    struct Case
    {
        QJsonValue stored;
        std::optional<int> level;
        QList<int> reasons;
    };
    // Stored levels map back to rows. A trimmed whole number such as " 2 " is that row. An empty
    // rateVisit is level 3, with reason rows at code − 3: "6" and "8" give 3 and 5, and the number
    // 7 gives 4. "3", negatives, larger numbers and text that is not a whole number give no level.
    const Case cases[] = {
        {QJsonObject{{"rateVisit", "1"}}, 1, {}},
        {QJsonObject{{"rateVisit", " 2 "}}, 2, {}},
        {QJsonValue(), 0, {}}, // a visit not rated starts from the first level
        {QJsonObject{{"rateVisit", ""}, {"rateInfoList", reasonCodes({"6", "8"})}}, 3, {3, 5}},
        {QJsonObject{{"rateVisit", ""}, {"rateInfoList", QJsonArray{QJsonObject{{"rateUnsatisfy", 7}}}}}, 3, {4}},
        // codes and levels that name no row are ignored
        {QJsonObject{{"rateVisit", ""}, {"rateInfoList", reasonCodes({"2", "9", "-4", "x"})}}, 3, {}},
        {QJsonObject{{"rateVisit", "7"}}, std::nullopt, {}},
        {QJsonObject{{"rateVisit", "-1"}}, std::nullopt, {}},
        {QJsonObject{{"rateVisit", "3"}}, std::nullopt, {}},
        // a level that is no whole number is none of them, never 非常满意
        {QJsonObject{{"rateVisit", "abc"}}, std::nullopt, {}},
        {QJsonObject{{"rateVisit", "1a"}}, std::nullopt, {}},
        {QJsonObject{{"rateVisit", "0.5"}}, std::nullopt, {}},
    };
    for (const Case &c : cases) {
        // The stored value is wrapped in an array because QJsonDocument serializes only arrays and
        // objects, and null is one of the cases.
        const std::string name = QJsonDocument(QJsonArray{c.stored}).toJson(QJsonDocument::Compact).toStdString();
        EvaluationForm form;
        // StoredEvaluation::from accepts every value in this table, null included.
        const std::optional<StoredEvaluation> stored = StoredEvaluation::from(c.stored);
        ASSERT_TRUE(stored) << name;
        form.applyStored(*stored);
        EXPECT_EQ(form.level(), c.level) << name;
        EXPECT_EQ(form.chosenReasons(), c.reasons) << name;
    }
}

TEST(EvaluationFormRules, VisitNumberFollowsTheHospitalsOrderSource)
{
    struct Case
    {
        const char *orderSource;
        QString numId;
    };
    // "1" and " 1x" pick hosOrderId; "0" and an empty value pick orderId.
    const Case cases[] = {{"1", "H778899"}, {"0", "R20261201001"}, {"", "R20261201001"}, {" 1x", "H778899"}};
    for (const Case &c : cases) {
        const HospitalParameters parameters({{QStringLiteral("ORDER_SOURCE"), QString::fromUtf8(c.orderSource)}});
        EXPECT_EQ(EvaluateViewController::numId(evaluatedVisit(QStringLiteral("1")), parameters), c.numId)
            << c.orderSource;
    }
}

TEST_F(EvaluateTest, AnOpenVisitStartsVerySatisfiedAndSendsTheChosenLevel)
{
    setOrderSource("1");
    // A code 0 answer with no data means the visit is not rated, and the form still opens.
    http.answer(QStringLiteral("101802"), QJsonObject{{QStringLiteral("code"), 0}}); // not rated: no data
    open(QStringLiteral("0"));                                                       // not yet evaluated
    ASSERT_TRUE(waitForRequest(QStringLiteral("101802")));
    flush();
    // numId is the hosOrderId because setOrderSource stored 1 before the screen opened.
    EXPECT_EQ(http.last(QStringLiteral("101802")).args(),
              (QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")},
                           {QStringLiteral("numId"), QStringLiteral("H778899")},
                           {QStringLiteral("psnId"), QStringLiteral("880001")},
                           {QStringLiteral("hosId"), QStringLiteral("1001")}}));
    EXPECT_EQ(screen->title(), QStringLiteral("满意度评价"));
    EXPECT_EQ(screen->form().level(), 0);
    ASSERT_NE(submitItem(), nullptr);
    EXPECT_EQ(submitItem()->style(), BarButtonItem::Style::Bordered);

    // Choosing level row 3 shows the reason table. Submitting with no reason ticked is then
    // refused by an alert, before any 101801 request goes out.
    ScreenHarness::tapRow(screen->levelTable(), 0, 3);
    EXPECT_TRUE(screen->reasonTable()->isVisibleTo(screen));
    submitItem()->trigger();
    flush();
    EXPECT_EQ(alerts().size(), 1);
    // endsWith checks only the text after the last "|", which is the message.
    EXPECT_TRUE(alerts().value(0).endsWith(QStringLiteral("|您必须选择一项不满意内容!")));
    closeAlerts();
    ScreenHarness::tapRow(screen->reasonTable(), 0, 3);
    ScreenHarness::tapRow(screen->reasonTable(), 0, 5);
    // The text in TextView1 goes out as satisfyDoc in the submission.
    screen->findChild<QPlainTextEdit *>(QStringLiteral("TextView1"))->setPlainText(QStringLiteral("李医生"));

    // A null data answer counts as success for the submission.
    http.answerData(QStringLiteral("101801"), QJsonValue());
    submitItem()->trigger();
    ASSERT_TRUE(waitForRequest(QStringLiteral("101801")));
    EXPECT_EQ(http.last(QStringLiteral("101801")).args(),
              (QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")},
                           {QStringLiteral("hosId"), QStringLiteral("1001")},
                           {QStringLiteral("psnId"), QStringLiteral("880001")},
                           {QStringLiteral("numId"), QStringLiteral("H778899")},
                           {QStringLiteral("rateVisit"), QString()},
                           {QStringLiteral("rateInfoList"), reasonCodes({"6", "8"})},
                           {QStringLiteral("otherSuggestions"), QString()},
                           {QStringLiteral("satisfyDoc"), QStringLiteral("李医生")},
                           {QStringLiteral("unsatisfyDoc"), QString()}}));
    flush();
    // After a successful submission the screen is read-only even before the success alert appears.
    EXPECT_FALSE(screen->isEditable());
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_TRUE(alerts().value(0).endsWith(QStringLiteral("|评价成功")));
    closeAlerts();
    flush();
    // Closing the success alert pops the screen, leaving records on top.
    EXPECT_EQ(stack()->topViewController(), records.data());
}

// An evaluation answered without its level (`{}` too), or not answered, is
// not known: never "not rated". The screen shows its failure view and no
// 提交; one 重新加载 answered with no data (not rated) opens the form.
TEST_F(EvaluateTest, AnEvaluationNotKnownIsNeitherRatedNorOpenToRate)
{
    // Each case answers 101802 so that the level stays unknown: an empty object, reasons without a
    // level, a null level, or a failed request.
    const struct
    {
        const char *name;
        std::function<void(FakeHttpClient &)> answer;
    } cases[] = {
        {"an empty object", [](FakeHttpClient &h) { h.answerData(QStringLiteral("101802"), QJsonObject{}); }},
        {"no level",
         [](FakeHttpClient &h) {
             h.answerData(QStringLiteral("101802"), QJsonObject{{QStringLiteral("rateInfoList"), reasonCodes({"4"})}});
         }},
        {"a null level",
         [](FakeHttpClient &h) {
             h.answerData(QStringLiteral("101802"), QJsonObject{{QStringLiteral("rateVisit"), QJsonValue()}});
         }},
        {"no answer", [](FakeHttpClient &h) { h.fail(QStringLiteral("101802")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the script keeps an earlier answer from serving this case.
        http.clearScript();
        c.answer(http);
        open(QStringLiteral("0")); // not yet evaluated, as the records say
        flush();
        ASSERT_NE(screen->shownLoadFailedView(), nullptr);
        EXPECT_EQ(submitItem(), nullptr);
        EXPECT_FALSE(screen->isEditable());

        http.clearScript();
        // The retry gets code 0 with no data, which is the not-rated answer. The failure view goes
        // away and the form opens at level 0.
        http.answer(QStringLiteral("101802"), QJsonObject{{QStringLiteral("code"), 0}});
        ScreenHarness::tapInWindow(screen->shownLoadFailedView()->reloadButton());
        flush();
        EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
        EXPECT_NE(submitItem(), nullptr);
        EXPECT_TRUE(screen->isEditable());
        EXPECT_EQ(screen->form().level(), 0);
        // Popping returns the stack to records, so the next case opens on the same base.
        stack()->popViewControllerAnimated(false);
        flush();
    }
}

TEST_F(EvaluateTest, AnEvaluatedVisitShowsTheStoredAnswersReadOnly)
{
    // Code "4" with an empty rateVisit reads as level 3 with reason row 1, and the suggestions
    // text fills TextView.
    http.answerData(QStringLiteral("101802"),
                    QJsonObject{{QStringLiteral("rateVisit"), QString()},
                                {QStringLiteral("rateInfoList"), reasonCodes({"4"})},
                                {QStringLiteral("otherSuggestions"), QStringLiteral("候诊时间太长")}});
    open(QStringLiteral("1")); // evaluated
    flush();
    EXPECT_EQ(submitItem(), nullptr);
    EXPECT_EQ(screen->form().level(), 3);
    EXPECT_EQ(screen->form().chosenReasons(), QList<int>{1});
    EXPECT_TRUE(screen->reasonTable()->isVisibleTo(screen));
    auto *suggestions = screen->findChild<QPlainTextEdit *>(QStringLiteral("TextView"));
    EXPECT_EQ(suggestions->toPlainText(), QStringLiteral("候诊时间太长"));
    EXPECT_TRUE(suggestions->isReadOnly());
    ScreenHarness::tapRow(screen->levelTable(), 0, 0);
    EXPECT_EQ(screen->form().level(), 3) << "read-only choices do not change";
}

TEST_F(EvaluateTest, ARefusedSubmissionKeepsTheChoices)
{
    // Stored level 1 is not level 3, so the reason table stays hidden.
    http.answerData(QStringLiteral("101802"), QJsonObject{{QStringLiteral("rateVisit"), QStringLiteral("1")}});
    open(QStringLiteral("")); // an empty flag reads 0: not yet evaluated
    flush();
    EXPECT_EQ(screen->form().level(), 1);
    EXPECT_FALSE(screen->reasonTable()->isVisibleTo(screen));
    // Code 1 with a messageOut is a refusal. Its message shows in an alert, the screen stays on
    // top and editable, and the rateVisit that was sent is the stored "1".
    http.answer(QStringLiteral("101801"), QJsonObject{{QStringLiteral("code"), 1},
                                                      {QStringLiteral("messageOut"), QStringLiteral("该就诊已评价")}});
    submitItem()->trigger();
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_TRUE(alerts().value(0).endsWith(QStringLiteral("|该就诊已评价")));
    closeAlerts();
    flush();
    EXPECT_TRUE(screen->isEditable());
    EXPECT_EQ(stack()->topViewController(), screen.data());
    EXPECT_EQ(http.last(QStringLiteral("101801")).args().value(QStringLiteral("rateVisit")).toString(),
              QStringLiteral("1"));
}

TEST_F(EvaluateTest, OnlyAVisitNotYetEvaluatedMayBeRated)
{
    // As the records cell reads the flag: "评价" where it reads 0, "查看评价" otherwise.
    struct Case
    {
        QString flag;
        bool editable;
    };
    // "0" and " 0" open the form; a null flag, "1" and "2" leave it read-only.
    const Case cases[] = {{QStringLiteral("0"), true},
                          {QStringLiteral("1"), false},
                          {QString(), false},
                          {QStringLiteral(" 0"), true},
                          {QStringLiteral("2"), false}};
    for (const Case &c : cases) {
        // Every case loads stored level 2, so the form shows that level whether or not it can be
        // changed.
        http.answerData(QStringLiteral("101802"), QJsonObject{{QStringLiteral("rateVisit"), QStringLiteral("2")}});
        open(c.flag);
        flush();
        EXPECT_EQ(screen->isEditable(), c.editable) << c.flag.toStdString();
        EXPECT_EQ(submitItem() != nullptr, c.editable) << c.flag.toStdString();
        EXPECT_EQ(screen->form().level(), 2) << c.flag.toStdString();
        stack()->popViewControllerAnimated(false);
        flush();
    }
}
