/*
 * Drives the health history lists and the history editor through a screen harness with scripted
 * HTTP answers, checking which funcodes go out, with what arguments and body, and what the screens
 * show afterwards. HistoryScreensTest pushes a HealthHistoryViewController, or a
 * SingleHistoryViewController, over a plain root screen, reads the table with shown(), probes
 * swiping with a real drag, and fires row buttons by emitting the table's signal. EditorTest
 * pushes an AddSlowAndPastViewController configured by its from and edit tags and an optional
 * recorded entry, then fills fields, picks wheel rows and saves through the right bar button. Each
 * case builds its own harness and signs in before any screen is shown.
 */
#include "HealthTestData.h"

#include "health/AddSlowAndPastViewController.h"
#include "health/HealthHistoryViewController.h"
#include "health/SingleHistoryViewController.h"
#include "health/models/HealthOverview.h"
#include "health/models/HistoryEditor.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/DatePickerWheel.h"
#include "platform/ui/DependentWheel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PickerInputView.h"
#include "support/ScreenHarness.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace HealthTestData;
using FromTag = HistoryEditor::FromTag;
using EditTag = HistoryEditor::EditTag;

namespace {

class HistoryScreensTest : public ::testing::Test
{
protected:
    // Registers the models before every test, so that each screen can parse its answers.
    void SetUp() override { registerModels(); }

    // Entry 301 comes from a hospital, and entries 302 and 303 share one day; 303 has no allergen
    // code and no symptom, while 302 has an empty symptom.
    static QJsonArray allergies()
    {
        return array(R"([
            {"id": 301, "recordTime": "2023/05/12", "anaphylactogenCode": "1.1", "anaphylactogenName": "青霉素",
             "recordSource": "医院", "symptom": "皮疹"},
            {"id": 302, "recordTime": "2024/08/03", "anaphylactogenCode": "2.7", "anaphylactogenName": "鱼虾",
             "recordSource": "个人", "symptom": ""},
            {"id": 303, "recordTime": "2024/08/03", "anaphylactogenName": "花粉", "recordSource": "个人"}])");
    }
    // Two entries name the same disease, one from a hospital and one personal; a third entry names
    // another disease and has no description.
    static QJsonArray chronic()
    {
        return array(R"([
            {"id": 501, "recordTime": "2019/03/15", "diseaseCode": "2", "diseaseName": "高血压", "recordSource": "医院",
             "description": "控制良好"},
            {"id": 502, "recordTime": "2025/09/01", "diseaseCode": "2", "diseaseName": "高血压", "recordSource": "个人",
             "description": "135/85"},
            {"id": 503, "recordTime": "2022/01/10", "diseaseCode": "1", "diseaseName": "糖尿病", "recordSource": "个人"}])");
    }
    // A SingleHistoryViewController takes the disease through setSlowName, while the other lists
    // take a title. Pushing over a root screen leaves something to pop back to. The drugs are
    // passed on to every kind of list.
    template <typename T = HealthHistoryViewController>
    T *showList(ScreenHarness &h, const QString &title, const QList<DrugEntity> &drugs = {})
    {
        auto *root = new ViewController;
        NavigationController *nav = h.showInStack(root);
        auto *list = new T;
        if constexpr (std::is_same_v<T, SingleHistoryViewController>)
            list->setSlowName(title);
        else
            list->setTitle(title);
        list->setDrugArray(drugs);
        nav->pushViewController(list, false);
        h.flush();
        return list;
    }
    static void swipeButton(TableView *table, int section, int button)
    {
        // Emits the signal that a tapped utility button would send for row 0 of the section, so no
        // swipe is needed first.
        emit table->utilityButtonTapped(section, 0, button);
    }
    static bool maySwipe(HealthHistoryViewController *list, int section)
    {
        // The row swipes open when dragged; a row that may not stays shut.
        TableView *table = list->table();
        // The drag starts at the row's centre and moves left in 10-pixel steps up to 160 pixels,
        // far enough to open any swipe the row allows.
        const QRect row = table->rowRect(section, 0);
        QWidget *viewport = table->listView()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, row.center());
        for (int dx = 10; dx <= 160; dx += 10)
            QTest::mouseMove(viewport, row.center() - QPoint(dx, 0));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, row.center() - QPoint(160, 0));
        // The swipe offset is read by the model's flat row, which counts the headers as rows too,
        // not by section.
        const int flat = table->model()->flatRow(section, 0);
        const bool open = table->swipeOffset(flat) > 0;
        // Closing every swipe leaves the table shut, so a later probe starts from the same state.
        table->closeSwipes();
        return open;
    }
};

} // namespace

TEST_F(HistoryScreensTest, ListsLoadByTheirTitleNewestFirst)
{
    const struct
    {
        const char *title, *code;
    } cases[] = {{"过敏史", "101501"}, {"既往史", "101505"}, {"慢病史", "101509"}};
    // Each title picks the funcode its list loads with; an empty answer must still lead to exactly
    // one request and no sections.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        ScreenHarness h;
        ScreenHarness::signIn();
        h.http.answerData(c.code, QJsonArray());
        HealthHistoryViewController *list = showList(h, QString::fromUtf8(c.title));
        EXPECT_EQ(h.http.funcodes(), QStringList{c.code});
        const auto sent = h.http.last(c.code);
        EXPECT_EQ(sent.body.value("sysCode").toString(), QStringLiteral("5830264"));
        // The argument keys are compared as a sorted list, because QJsonObject keeps its keys
        // sorted; this checks that exactly these three are sent.
        EXPECT_EQ(QStringList(sent.args().keys()), QStringList({"appImei", "idCard", "psnId"}));
        EXPECT_EQ(sent.args().value("idCard").toString(), QStringLiteral("110101199003071234"));
        EXPECT_EQ(list->table()->model()->rowCount(), 0) << "an empty answer: no sections";
        // The list offers a single bar button on the right.
        EXPECT_EQ(list->navigationItem()->rightBarButtonItems().size(), 1);
    }

    ScreenHarness h;
    ScreenHarness::signIn();
    h.http.answerData("101501", allergies());
    HealthHistoryViewController *list = showList(h, "过敏史");
    // Each header joins the date, the name and the source with the unit separator character 0x1f.
    const QChar sep(0x1f);
    // Newest day first; on the shared day, 303 comes before 302. An empty symptom and a missing
    // symptom both show the same placeholder text.
    EXPECT_EQ(shown(list->table()), QStringList({QStringList{"[2024/08/03", "花粉", "个人]"}.join(sep), "暂无描述",
                                                 QStringList{"[2024/08/03", "鱼虾", "个人]"}.join(sep), "暂无描述",
                                                 QStringList{"[2023/05/12", "青霉素", "医院]"}.join(sep), "皮疹"}));
    // Section 0 is the personal entry 303, which opens when dragged; section 2 is the hospital's
    // entry 301.
    EXPECT_TRUE(maySwipe(list, 0));
    EXPECT_FALSE(maySwipe(list, 2)) << "a hospital's entry stays still";
}

TEST_F(HistoryScreensTest, RecentDrugsShowTheOverviewsNamesOnly)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    // The drugs as the overview hands them on.
    const HealthOverview overview = *HealthOverview::from(QJsonObject{
        {"recentDrugList", array(R"([{"id": 1, "drugCode": "c", "drugName": "d1"}, {"id": 2, "drugName": "d2"}])")}});
    // The drugs come from the overview rather than from a request, so no funcode is sent.
    HealthHistoryViewController *list = showList(h, "近期药物", overview.recentDrugs());
    EXPECT_TRUE(h.http.funcodes().isEmpty());
    // Each drug gets its own section under an empty header, and only its name is shown; the drug
    // codes are not.
    EXPECT_EQ(shown(list->table()), QStringList({"[]", "d1", "[]", "d2"}));
    EXPECT_TRUE(list->navigationItem()->rightBarButtonItems().isEmpty());
    EXPECT_FALSE(maySwipe(list, 0));
}

// Runs once with the deletion succeeding and once with it failing.
TEST_F(HistoryScreensTest, DeleteGoesByIdAndOnlyAfterSuccess)
{
    for (const bool fails : {false, true}) {
        ScreenHarness h;
        ScreenHarness::signIn();
        h.http.answerData("101501", allergies());
        HealthHistoryViewController *list = showList(h, "过敏史");
        // The list changed while the deletion ran: the entry still goes by its id.
        h.http.hang("101504");
        // Sections run 303, 302, 301, so section 1 is entry 302; button 1 is the delete button
        // here.
        swipeButton(list->table(), 1, 1);
        // The reload below gets a new answer in which 302 has moved and entry 9 is new, while the
        // deletion is still hanging.
        h.http.clearScript();
        h.http.answerData("101501", array(R"([{"id": 302, "recordSource": "个人"}, {"id": 9, "recordSource": "个人"},
                                              {"id": 303, "recordSource": "个人"}])"));
        list->loadData();
        h.flush();
        // The deletion carries only the id it was started with, and it carries no sysCode in its
        // body.
        EXPECT_EQ(h.http.last("101504").args(), (QJsonObject{{"id", 302}}));
        EXPECT_FALSE(h.http.last("101504").body.contains("sysCode"));
        h.http.releaseHanging(fails ? QJsonObject{{"code", "-1"}, {"messageOut", "删除失败"}}
                                    : QJsonObject{{"code", 0}, {"messageOut", ""}});
        h.flush();
        QList<int> ids;
        for (const HistoryEntry &entry : list->entries())
            ids << entry.id.toInt();
        // On success, only 302 leaves the reloaded list. None of these entries has a date, so they
        // fall back to descending id order: 303, 302, 9.
        EXPECT_EQ(ids, fails ? QList<int>({303, 302, 9}) : QList<int>({303, 9})) << "without dates, by id";
        EXPECT_TRUE(h.alerts().isEmpty()) << "a list's failed deletion shows nothing";
    }
}

TEST_F(HistoryScreensTest, EditAndAddOpenTheEditorForTheKind)
{
    const struct
    {
        const char *title, *code;
        FromTag fromTag;
        const char *addTitle, *editTitle;
    } cases[] = {
        {"过敏史", "101501", FromTag::Allergy, "添加过敏史", "修改过敏史"},
        {"既往史", "101505", FromTag::Past, "添加既往史", "修改既往史"},
        {"慢病史", "101509", FromTag::Chronic, "添加慢病史", "修改慢病史"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        ScreenHarness h;
        ScreenHarness::signIn();
        h.http.answerData(
            c.code, array(R"([{"id": 7, "recordSource": "个人", "diseaseName": "x", "anaphylactogenName": "x"}])"));
        HealthHistoryViewController *list = showList(h, QString::fromUtf8(c.title));
        // Button 0 on the only row opens the editor for that entry.
        swipeButton(list->table(), 0, 0);
        h.flush();
        auto *editor = h.top<AddSlowAndPastViewController>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->fromTag(), c.fromTag);
        EXPECT_EQ(editor->editTag(), EditTag::Edit);
        EXPECT_EQ(editor->title(), QString::fromUtf8(c.editTitle));
        // Popping back shows the list again, which sends a second load request.
        h.stack()->popViewControllerAnimated(false);
        h.flush();
        EXPECT_EQ(h.http.count(c.code), 2) << "the list asks again when it shows again";
        // The right bar button opens the same editor in add mode.
        list->navigationItem()->rightBarButtonItems().first()->trigger();
        h.flush();
        editor = h.top<AddSlowAndPastViewController>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->editTag(), EditTag::Add);
        EXPECT_EQ(editor->title(), QString::fromUtf8(c.addTitle));
    }
}

TEST_F(HistoryScreensTest, OneDiseaseKeepsItsOwnEntriesAndAlertsFailures)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    h.http.answerData("101509", chronic());
    // Only the entries that name this disease are kept, newest first: 502, then 501; 503 names
    // another disease.
    auto *single = showList<SingleHistoryViewController>(h, "高血压");
    EXPECT_EQ(single->title(), QStringLiteral("高血压"));
    const auto sent = h.http.last("101509");
    // The disease list sends only psnId, without the idCard or appImei that the titled lists send.
    EXPECT_EQ(sent.args(), (QJsonObject{{"psnId", "880001"}}));
    EXPECT_EQ(sent.body.value("sysCode").toString(), QStringLiteral("5830264"));
    QList<int> ids;
    for (const HistoryEntry &entry : single->entries())
        ids << entry.id.toInt();
    EXPECT_EQ(ids, QList<int>({502, 501}));
    // Section 0 is the personal entry 502 and section 1 is the hospital's entry 501, so only the
    // first opens.
    EXPECT_TRUE(maySwipe(single, 0));
    EXPECT_FALSE(maySwipe(single, 1));

    // A failed deletion here raises an alert, titled with the app's display name, and both entries
    // stay.
    h.http.answer("101512", QJsonObject{{"code", "-1"}, {"messageOut", "删除失败"}});
    swipeButton(single->table(), 0, 1);
    h.flush();
    EXPECT_EQ(h.alerts(), QStringList{BundleInfo::displayName() + "|删除失败"});
    EXPECT_EQ(single->entries().size(), 2);
    h.closeAlerts();

    // Adding from the disease list opens the editor with the disease name filled in and locked.
    single->navigationItem()->rightBarButtonItems().first()->trigger();
    h.flush();
    auto *editor = h.top<AddSlowAndPastViewController>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->editTag(), EditTag::AddToDisease);
    EXPECT_EQ(editor->title(), QStringLiteral("添加慢病描述"));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("高血压"));
    EXPECT_FALSE(editor->nameField()->isEnabled());
    h.stack()->popViewControllerAnimated(false);
    h.flush();

    h.http.clearScript();
    // A failed reload raises an alert and keeps the entries that were already shown.
    h.http.answer("101509", QJsonObject{{"code", "-1"}, {"messageOut", "查询失败"}});
    single->loadData();
    h.flush();
    EXPECT_EQ(h.alerts(), QStringList{BundleInfo::displayName() + "|查询失败"});
    EXPECT_EQ(single->entries().size(), 2) << "the entries stay";
}

namespace {

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override { registerModels(); }

    // The tags and the entry are set before the push, so the screen is built for them when it
    // first shows; an empty entry serves for adds.
    AddSlowAndPastViewController *showEditor(ScreenHarness &h, FromTag fromTag, EditTag editTag,
                                             const QJsonObject &entry = {})
    {
        auto *root = new ViewController;
        NavigationController *nav = h.showInStack(root);
        auto *editor = new AddSlowAndPastViewController;
        editor->setFromTag(fromTag);
        editor->setEditTag(editTag);
        editor->setHistoryDic(HistoryEntry::from(entry));
        nav->pushViewController(editor, false);
        h.flush();
        return editor;
    }
    static void save(AddSlowAndPastViewController *editor)
    {
        // Saving is the first item on the right of the bar.
        editor->navigationItem()->rightBarButtonItems().first()->trigger();
    }
    static void pick(QListWidget *column, int row)
    {
        // Clicks the centre of the row's rectangle, as a tap on that wheel row would.
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(column->item(row)).center());
    }
};

} // namespace

TEST_F(EditorTest, MissingValuesAreToldAndNothingIsSent)
{
    const struct
    {
        FromTag fromTag;
        const char *name, *description, *message;
    } cases[] = {
        {FromTag::Allergy, "", "", "请选择过敏源"},
        {FromTag::Past, "阑尾炎", "", "请输入主要治疗内容"},
        {FromTag::Past, "", "手术", "请输入病症名称"},
        {FromTag::Chronic, "", "x", "请选择慢病类型"},
    };
    for (const auto &c : cases) {
        ScreenHarness h;
        ScreenHarness::signIn();
        AddSlowAndPastViewController *editor = showEditor(h, c.fromTag, EditTag::Add);
        editor->nameField()->setText(QString::fromUtf8(c.name));
        editor->descriptionView()->setPlainText(QString::fromUtf8(c.description));
        save(editor);
        h.flush();
        EXPECT_EQ(h.alerts(), QStringList{BundleInfo::displayName() + u'|' + QString::fromUtf8(c.message)});
        // A check that fails sends no request at all.
        EXPECT_TRUE(h.http.funcodes().isEmpty());
    }
}

TEST_F(EditorTest, NewAllergySendsTheConfirmedAllergenAndPops)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    AddSlowAndPastViewController *editor = showEditor(h, FromTag::Allergy, EditTag::Add);
    EXPECT_EQ(editor->title(), QStringLiteral("添加过敏史"));
    EXPECT_EQ(editor->dateLabel()->text(), QStringLiteral("过敏时间"));
    EXPECT_EQ(editor->nameField()->placeholderText(), QStringLiteral("请选择过敏源"));
    // A new entry's date field starts at the harness's current day.
    EXPECT_EQ(editor->dateField()->text(), QStringLiteral("2025/12/06"));
    auto *wheel = qobject_cast<DependentWheel *>(editor->nameWheel());
    ASSERT_TRUE(wheel);

    editor->nameField()->setFocus();
    h.flush();
    // Column 0, row 1 picks the group; column 1, row 3 picks the allergen sent below with its
    // code.
    pick(wheel->columnView(0), 1); // 食物
    pick(wheel->columnView(1), 3); // 牛奶
    h.tap(editor->namePicker()->doneButton());
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("牛奶"));
    // A row scrolled to and cancelled changes nothing.
    editor->nameField()->setFocus();
    h.flush();
    pick(wheel->columnView(0), 2);
    pick(wheel->columnView(1), 0);
    h.tap(editor->namePicker()->cancelButton());
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("牛奶"));

    editor->descriptionView()->setFocus();
    QTest::keyClicks(editor->descriptionView(), "abc");
    // Return ends editing instead of adding a newline, so the description loses focus.
    QTest::keyClick(editor->descriptionView(), Qt::Key_Return);
    EXPECT_EQ(editor->descriptionView()->toPlainText(), QStringLiteral("abc")) << "return never breaks a line";
    EXPECT_FALSE(editor->descriptionView()->hasFocus());

    h.http.answer("101502", QJsonObject{{"code", 0}, {"messageOut", ""}});
    save(editor);
    h.flush();
    const auto sent = h.http.last("101502");
    // The new entry is sent with recordSource "2", the day shown in the date field and the
    // allergen's code and name; no sysCode goes in the body.
    EXPECT_EQ(sent.args(), object(R"({"psnId": "880001", "recordSource": "2", "recordTime": "2025/12/06",
        "anaphylactogenCode": "2.4", "anaphylactogenName": "牛奶", "symptom": "abc"})"));
    EXPECT_FALSE(sent.body.contains("sysCode"));
    // A successful save pops the editor.
    EXPECT_NE(h.topScreen(), editor);
}

namespace {

// What the description shows, by the colours of its text's pixels.
struct DescriptionInk
{
    bool blue = false; // the theme's blue
    bool dark = false; // the text colour
    bool grey = false; // the placeholder's grey
};

// Grabs the widget and classifies each pixel: blue when blue exceeds red by more than 60; dark
// when red and blue lie within 12 of each other and red is under 90; grey when they lie within 12
// and red is between 130 and 200. For example, (30,120,220) counts as blue, (40,40,40) as dark,
// (160,160,160) as grey, and white as none of the three.
DescriptionInk inkOf(QWidget *description)
{
    const QImage image = description->grab().toImage();
    DescriptionInk ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > c.red() + 60)
                ink.blue = true;
            else if (qAbs(c.red() - c.blue()) < 12 && c.red() < 90)
                ink.dark = true;
            else if (qAbs(c.red() - c.blue()) < 12 && c.red() > 130 && c.red() < 200)
                ink.grey = true;
        }
    }
    return ink;
}

} // namespace

// The placeholder is grey; what the patient writes in its place is in the
// text colour; a recorded description keeps the form's blue.
TEST_F(EditorTest, TheDescriptionWritesInTheTextColourOverAGreyPlaceholder)
{
    {
        ScreenHarness h;
        ScreenHarness::signIn();
        AddSlowAndPastViewController *editor = showEditor(h, FromTag::Allergy, EditTag::Add);
        QPlainTextEdit *description = editor->descriptionView();
        EXPECT_EQ(description->placeholderText(), QStringLiteral("请输入过敏症状"));
        DescriptionInk ink = inkOf(description);
        EXPECT_TRUE(ink.grey);
        EXPECT_FALSE(ink.blue) << "the placeholder";

        // A tap inside the window gives the description focus, and the keys then go to whichever
        // widget holds focus.
        ScreenHarness::tapInWindow(description);
        ASSERT_TRUE(description->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "rash");
        h.flush();
        EXPECT_EQ(description->toPlainText(), QStringLiteral("rash"));
        ink = inkOf(description);
        EXPECT_TRUE(ink.dark);
        EXPECT_FALSE(ink.blue) << "typed text";
    }
    // An entry being edited shows its recorded description in the form's blue.
    ScreenHarness h;
    ScreenHarness::signIn();
    AddSlowAndPastViewController *editor =
        showEditor(h, FromTag::Past, EditTag::Edit,
                   object(R"({"id": 402, "diagnosesDate": "2021/11/02", "diseaseName": "扭伤", "treatment": "冰敷"})"));
    EXPECT_TRUE(inkOf(editor->descriptionView()).blue) << "a recorded description";
}

TEST_F(EditorTest, EditKeepsTheRecordedDateAndAFailureKeepsTheForm)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    AddSlowAndPastViewController *editor =
        showEditor(h, FromTag::Past, EditTag::Edit,
                   object(R"({"id": 402, "diagnosesDate": "2021/11/02", "diseaseCode": "D9", "diseaseName": "扭伤",
                            "treatment": "冰敷", "recordSource": "个人"})"));
    EXPECT_EQ(editor->title(), QStringLiteral("修改既往史"));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("扭伤"));
    EXPECT_EQ(editor->descriptionView()->toPlainText(), QStringLiteral("冰敷"));
    EXPECT_EQ(editor->dateField()->text(), QStringLiteral("2021/11/02"));
    // The past illness name stays editable, unlike the names chosen from a picker.
    EXPECT_FALSE(editor->nameField()->isReadOnly()) << "a past illness is typed";

    h.http.answer("101507", QJsonObject{{"code", "-1"}, {"messageOut", "修改失败"}});
    save(editor);
    h.flush();
    // The update sends the entry's id, its recorded date and its disease code beside the edited
    // values.
    EXPECT_EQ(h.http.last("101507").args(),
              object(R"({"psnId": "880001", "recordSource": "2", "id": 402, "diagnosesDate": "2021/11/02",
                         "diseaseCode": "D9", "diseaseName": "扭伤", "treatment": "冰敷"})"));
    EXPECT_FALSE(h.http.last("101507").body.contains("sysCode"));
    EXPECT_EQ(h.alerts(), QStringList{BundleInfo::displayName() + "|修改失败"});
    // A failed save keeps the editor on top with the values it had.
    EXPECT_EQ(h.topScreen(), editor);
    EXPECT_EQ(editor->descriptionView()->toPlainText(), QStringLiteral("冰敷"));
}

TEST_F(EditorTest, EditSendsTheRecordedDayInTheAddForm)
{
    const struct
    {
        FromTag fromTag;
        const char *entry, *funcode, *dateKey, *sent;
    } cases[] = {
        {FromTag::Allergy, R"({"id": 301, "recordTime": "2023-05-12 08:30:00", "anaphylactogenCode": "1.1",
                "anaphylactogenName": "青霉素", "symptom": "皮疹"})",
         "101503", "recordTime", "2023/05/12"},
        {FromTag::Past, R"({"id": 402, "diagnosesDate": "20211102", "diseaseName": "扭伤", "treatment": "冰敷"})",
         "101507", "diagnosesDate", "2021/11/02"},
        {FromTag::Chronic, R"({"id": 502, "recordTime": 1635784200000, "diseaseCode": "2", "diseaseName": "高血压",
                "description": "稳定"})",
         "101511", "recordTime", "2021/11/02"},
        // A date that names no day leaves today's.
        {FromTag::Past, R"({"id": 403, "diagnosesDate": "不详", "diseaseName": "扭伤", "treatment": "冰敷"})", "101507",
         "diagnosesDate", "2025/12/06"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        ScreenHarness h;
        ScreenHarness::signIn();
        AddSlowAndPastViewController *editor = showEditor(h, c.fromTag, EditTag::Edit, object(c.entry));
        EXPECT_EQ(editor->dateField()->text(), QString::fromUtf8(c.sent));
        h.http.answer(c.funcode, QJsonObject{{"code", 0}});
        save(editor);
        h.flush();
        ASSERT_TRUE(h.http.funcodes().contains(QString::fromUtf8(c.funcode)));
        // The same day that the field shows goes out under the entry's own date key.
        EXPECT_EQ(h.http.last(c.funcode).args().value(c.dateKey).toString(), QString::fromUtf8(c.sent));
    }
}

TEST_F(EditorTest, PastHistoryAddCarriesSystemCodeBesideAndChronicKindsComeFromTheirPicker)
{
    {
        ScreenHarness h;
        ScreenHarness::signIn();
        AddSlowAndPastViewController *editor = showEditor(h, FromTag::Past, EditTag::Add);
        h.type(editor->nameField(), "骨折");
        editor->descriptionView()->setPlainText("石膏");
        h.http.answer("101506", QJsonObject{{"code", 0}});
        save(editor);
        h.flush();
        const auto sent = h.http.last("101506");
        // A new past illness carries a sysCode in its body, canAlter set to "T" and an empty
        // disease code.
        EXPECT_EQ(sent.body.value("sysCode").toString(), QStringLiteral("5830264"));
        EXPECT_EQ(sent.args().value("canAlter").toString(), QStringLiteral("T"));
        EXPECT_EQ(sent.args().value("diseaseCode").toString(), QString(""));
    }
    ScreenHarness h;
    ScreenHarness::signIn();
    AddSlowAndPastViewController *editor = showEditor(h, FromTag::Chronic, EditTag::Add);
    EXPECT_EQ(editor->nameLabel()->text(), QStringLiteral("慢病类型"));
    ASSERT_TRUE(editor->nameWheel());
    editor->nameField()->setFocus();
    h.flush();
    // Row 2 of the chronic wheel gives the disease whose code "3" is sent below; a chronic add
    // carries no sysCode.
    pick(editor->nameWheel()->columnView(0), 2);
    h.tap(editor->namePicker()->doneButton());
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("高血脂"));
    editor->descriptionView()->setPlainText("偏高");
    h.http.answer("101510", QJsonObject{{"code", 0}});
    save(editor);
    h.flush();
    const auto sent = h.http.last("101510");
    EXPECT_FALSE(sent.body.contains("sysCode"));
    EXPECT_EQ(sent.args().value("diseaseCode").toString(), QStringLiteral("3"));
}

TEST_F(EditorTest, DatePickerOffersNothingAfterToday)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    AddSlowAndPastViewController *editor = showEditor(h, FromTag::Allergy, EditTag::Add);
    auto *wheel = editor->datePicker()->findChild<DatePickerWheel *>();
    ASSERT_TRUE(wheel);
    // A day 400 days past the harness's current time is held back to that time.
    wheel->setDate(QDateTime::fromMSecsSinceEpoch(1765000000000LL + 400LL * 86400000));
    EXPECT_EQ(wheel->date(), QDateTime::fromMSecsSinceEpoch(1765000000000LL));
    // A day before the epoch is raised to 0 ms, the earliest the wheel allows.
    wheel->setDate(QDateTime(QDate(1960, 1, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(wheel->date().toMSecsSinceEpoch(), 0);
    editor->dateField()->setFocus();
    h.flush();
    // Done writes the wheel's day, here the epoch's, into the date field.
    h.tap(editor->datePicker()->doneButton());
    EXPECT_EQ(editor->dateField()->text(), QStringLiteral("1970/01/01"));
}
