/*
 * Drives the visit detail, prescription detail and indicator editor screens through a
 * ScreenHarness whose fake HTTP layer is told, per funcode, to answer, fail or hang before a
 * screen is shown. Each test then checks the requests that went out and the rows, labels, alerts
 * and top screen that result. The fixture's visit has actNumber A1, and its prescription, lab and
 * exam answers mix A1 entries with entries of other visits or with none, so the filtering shows.
 * showDetail pushes a TreatmentDetailViewController and flushes, so the whole request chain has
 * run before any assertion. Answers must be registered before the screen is shown, because the
 * chain starts as soon as it appears.
 */
#include "HealthTestData.h"

#include "health/ChangeHealthBasicInfoViewController.h"
#include "health/PrescribeDetailViewController.h"
#include "health/PrescribeTableViewCell.h"
#include "health/TreatmentDetailViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/ActionSheetStringPicker.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/WheelPicker.h"
#include "support/ScreenHarness.h"

#include <QLabel>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace HealthTestData;

namespace {

class VisitScreensTest : public ::testing::Test
{
protected:
    // The screens decode their answers into registered models, so each test needs the registration
    // before any answer is read.
    void SetUp() override { registerModels(); }

    // The diagnosis carries markup so the detail test can check that the item label escapes it
    // instead of rendering it.
    static TimelineVisit visit()
    {
        return TimelineVisit::from(
            object(R"({"encountDate": "20251118", "actNumber": "A1", "visitOrgName": "一院", "deptName": "内科",
                          "doctorName": "王", "encountTypeName": "门诊", "diagnosisName": "<b>感冒</b>"})"));
    }
    // Five rows belong to A1 in shuffled time order, and one belongs to B9 and must never show.
    // Type codes 1, 2 and 3 come out as 西药, 中成药 and 中草药 in the expected rows.
    static QJsonArray prescriptions()
    {
        return array(R"([
            {"actNumber": "A1", "orderDate": "20251118 09:00", "prescNo": "P1", "prescTypeCode": "1"},
            {"actNumber": "A1", "orderDate": "20251118 12:00", "prescNo": "P4", "prescTypeCode": "3"},
            {"actNumber": "B9", "orderDate": "20251119", "prescNo": "X1", "prescTypeCode": "1"},
            {"actNumber": "A1", "orderDate": "20251118 11:00", "prescNo": "P3", "prescTypeCode": "2"},
            {"actNumber": "A1", "orderDate": "20251118 10:00", "prescNo": "P2", "prescTypeCode": "1"},
            {"actNumber": "A1", "orderDate": "20251118 08:00", "prescNo": "P0", "prescTypeCode": "1"}])");
    }
    // L3 has no actNumber, so it is left out. L2 is dated after L1, so it shows first.
    static QJsonObject labs()
    {
        return object(R"({"list": [{"actNumber": "A1", "labTestDate": "20251118", "repId": "L1", "specimen": "血清"},
                                   {"actNumber": "A1", "labTestDate": "20251119", "repId": "L2", "specimen": "尿液"},
                                   {"labTestDate": "20251119", "repId": "L3", "specimen": "全血"}]})");
    }
    // The only exam belongs to B9, so the A1 visit's exam section falls back to its empty text.
    static QJsonObject exams()
    {
        return object(R"({"list": [{"actNumber": "B9", "examDate": "20251118", "repId": "E1", "repName": "胸片"}]})");
    }
    // With withUser false no user info is set, and the failure test expects the chain to send
    // cardNo "未添加" instead.
    TreatmentDetailViewController *showDetail(ScreenHarness &h, bool withUser = true)
    {
        auto *detail = new TreatmentDetailViewController;
        detail->setBasicDic(visit());
        if (withUser)
            detail->setUserInfo(UserInfo::fromJson(user()));
        // flush runs the queued requests and their answers, so the returned screen already shows
        // whatever the answers produced.
        h.showInStack(detail);
        h.flush();
        return detail;
    }
};

} // namespace

TEST_F(VisitScreensTest, VisitChainAsksThreeTimesAndKeepsTheVisitsEntries)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    // All three answers are registered before showDetail, since showing the screen is what starts
    // the chain.
    h.http.answerData("101514", prescriptions());
    h.http.answerData("101003", labs());
    h.http.answerData("101001", exams());
    TreatmentDetailViewController *detail = showDetail(h);

    // One request per kind, in this order: prescriptions, then labs, then exams.
    EXPECT_EQ(h.http.funcodes(), QStringList({"101514", "101003", "101001"}));
    const auto first = h.http.last("101514");
    // For 101514 sysCode travels in the body and not in the arguments. For 101003 it is in both,
    // and for 101001 it is only in the arguments, as the checks after the loop show.
    EXPECT_EQ(first.body.value("sysCode").toString(), QStringLiteral("5830264"));
    EXPECT_FALSE(first.args().contains("sysCode"));
    EXPECT_EQ(first.args().value("pageNo"), QJsonValue(1));
    EXPECT_EQ(first.args().value("pageSize"), QJsonValue(1000));
    // The range starts at the epoch. The end date is expected as a fixed instant formatted the
    // same way, yyyy/MM/dd.
    EXPECT_EQ(first.args().value("startDate").toString(), QDateTime::fromMSecsSinceEpoch(0).toString("yyyy/MM/dd"));
    EXPECT_EQ(first.args().value("endDate").toString(),
              QDateTime::fromMSecsSinceEpoch(1765000000000LL).toString("yyyy/MM/dd"));
    for (const char *code : {"101003", "101001"}) {
        const QJsonObject args = h.http.last(code).args();
        EXPECT_EQ(args.value("cardNo").toString(), QStringLiteral("000123"));
        // Without a hospital the lab and exam requests still send hosId, as an empty text.
        EXPECT_EQ(args.value("hosId").toString(), QString(""));
        EXPECT_EQ(args.value("sysCode").toString(), QStringLiteral("5830264"));
        EXPECT_EQ(args.value("pageSize"), QJsonValue(1000));
    }
    EXPECT_EQ(h.http.last("101003").body.value("sysCode").toString(), QStringLiteral("5830264"));
    EXPECT_FALSE(h.http.last("101001").body.contains("sysCode"));

    // This screen joins place, department and doctor with " - ", unlike the timeline's place text,
    // which uses a bare "-".
    EXPECT_EQ(detail->labelHos()->text(), QStringLiteral("一院 - 内科 - 王"));
    EXPECT_EQ(detail->labelDate()->text(), QStringLiteral("就诊日期 : 2025/11/18"));
    // The diagnosis markup must show as escaped text.
    EXPECT_TRUE(detail->labelItem()->text().contains("&lt;b&gt;感冒"));
    // A closed section shows its latest two entries: P4 at 12:00 and P3 at 11:00. X1 of visit B9
    // is dropped. L2 comes before L1 by date, and the exam section has only its empty text because
    // E1 belongs to B9.
    EXPECT_EQ(detail->shownRowTexts(), QStringList({"[处方]", "P4  中草药", "P3  中成药", "[检验]", "L2  尿液",
                                                    "L1  血清", "[检查]", "暂无检查记录"}));
    // Opening section 0 shows all five A1 prescriptions, still latest first. mid(1, 5) skips the
    // section's head row.
    detail->openSection(0);
    EXPECT_EQ(detail->shownRowTexts().mid(1, 5),
              QStringList({"P4  中草药", "P3  中成药", "P2  西药", "P1  西药", "P0  西药"}));
    // Tapping the open section's header closes it again, so only the latest two remain above the
    // lab head.
    tapHeader(detail->table(), 0);
    EXPECT_EQ(detail->shownRowTexts().mid(0, 4), QStringList({"[处方]", "P4  中草药", "P3  中成药", "[检验]"}));

    // Row taps are by section and row within it, not counting the head row. Lab rows and
    // empty-text rows push nothing.
    ScreenHarness::tapRow(detail->table(), 1, 0); // a lab report: nothing
    ScreenHarness::tapRow(detail->table(), 2, 0); // the empty row: nothing
    h.flush();
    EXPECT_EQ(h.topScreen(), detail);
    // The detail screen asks 101515 as soon as it is shown, so the answer must be registered
    // before the tap.
    h.http.answerData("101515", QJsonArray());
    // Row 1 of section 0 is the second visible prescription, P3, and the request must carry that
    // number and the visit's actNumber.
    ScreenHarness::tapRow(detail->table(), 0, 1);
    h.flush();
    ASSERT_TRUE(h.top<PrescribeDetailViewController>());
    const QJsonObject opened = h.http.last("101515").args();
    EXPECT_EQ(opened.value("prescNo").toString(), QStringLiteral("P3"));
    EXPECT_EQ(opened.value("actNumber").toString(), QStringLiteral("A1"));
}

// Each kind's section shows once its answer came: nothing says "暂无…" while one is on its way.
TEST_F(VisitScreensTest, AKindSaysItHasNoneOnlyAfterItsAnswer)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    // While 101514 hangs, the screen stays busy and no section shows, not even a placeholder.
    h.http.hang("101514");
    TreatmentDetailViewController *detail = showDetail(h);
    EXPECT_TRUE(h.busy(detail));
    EXPECT_TRUE(detail->shownRowTexts().isEmpty()) << detail->shownRowTexts().join(u'|').toStdString();

    // The lab answer is registered before the prescription answer is released, so the chain goes
    // on to labs at once, and then hangs at exams.
    h.http.answerData("101003", QJsonObject{{QStringLiteral("list"), QJsonArray()}});
    h.http.hang("101001");
    // A success answer with an empty data list turns the prescription section into its empty text.
    h.http.releaseHanging(h.http.last("101514").id, QJsonObject{{"code", 0}, {"data", QJsonArray()}});
    h.flush();
    // The exam section is still absent because its answer is hanging.
    EXPECT_EQ(detail->shownRowTexts(), QStringList({"[处方]", "暂无处方记录", "[检验]", "暂无检验记录"}));
}

TEST_F(VisitScreensTest, FailuresOfTheChainAndAMissingUser)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    // code "-1" as a string counts as a refusal, and messageOut becomes the alert and the section
    // text.
    h.http.answer("101514", QJsonObject{{"code", "-1"}, {"messageOut", "处方查询失败"}});
    h.http.answer("101003", QJsonObject{{"code", "-1"}, {"messageOut", "检验查询失败"}});
    // An examDate of just "1" is still enough for the entry to be kept and shown.
    h.http.answerData("101001",
                      object(R"({"list": [{"actNumber": "A1", "examDate": "1", "repId": "E2", "repName": "CT"}]})"));
    // After refusals the chain still goes on to the next kind, so all three requests go out.
    TreatmentDetailViewController *detail = showDetail(h, false);
    EXPECT_EQ(h.http.funcodes(), QStringList({"101514", "101003", "101001"}));
    // Two kinds are refused, yet only the first refusal raises an alert.
    EXPECT_EQ(h.alerts(), QStringList{BundleInfo::displayName() + "|处方查询失败"});
    EXPECT_EQ(h.http.last("101001").args().value("cardNo").toString(), QStringLiteral("未添加"));
    // A refused kind says the refusal's words, never that the visit has none.
    EXPECT_EQ(detail->shownRowTexts(),
              QStringList({"[处方]", "处方查询失败", "[检验]", "检验查询失败", "[检查]", "E2  CT"}));
    // Once every answer has arrived, refused or not, the busy indicator is gone.
    EXPECT_FALSE(h.busy(detail));
    // The first row of a refused section holds the refusal text, and tapping it pushes nothing.
    ScreenHarness::tapRow(detail->table(), 0, 0);
    h.flush();
    EXPECT_EQ(h.topScreen(), detail);
}

TEST_F(VisitScreensTest, PrescriptionShowsItsDrugsHeadAndFoot)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    // Only the first drug carries the head and foot fields; the other two carry just names, so the
    // drug table gets three rows.
    h.http.answerData("101515", array(R"([
        {"drugName": "阿莫西林", "drugSpec": "0.25g", "amount": 2, "units": "盒", "administration": "口服",
         "frequency": "每日三次", "dosage": "2", "grugUnits": "g", "prescNo": "P01", "prescTypeName": "西药",
         "prescDate": "2025-11-18 09:30", "diagnoseName": "感冒", "prescHospital": "一院", "prescDept": "内科",
         "doctor": "王", "pharmacist": "陈", "payType": "医保", "prescAmount": 12.5},
        {"drugName": "板蓝根"}, {"drugName": "维C"}])"));
    auto *screen = new PrescribeDetailViewController;
    screen->setPrescNo("P01");
    screen->setActNumber("A1");
    h.showInStack(screen);
    // Before the answer arrives, the head and foot show their captions with empty values.
    EXPECT_EQ(screen->headAndFootTexts(),
              QStringList({"NO.", "", "处方日期:", "诊断:", "", "医生:", "药师:", "费别:", "药费:"}));
    h.flush();

    const auto sent = h.http.last("101515");
    EXPECT_EQ(sent.body.value("sysCode").toString(), QStringLiteral("5830264"));
    // The request arguments are exactly these: the signed-in person's psnId, an empty hosId, and
    // the visit and prescription numbers that were set.
    EXPECT_EQ(sent.args(), object(R"({"psnId": "880001", "hosId": "", "actNumber": "A1", "prescNo": "P01"})"));
    EXPECT_EQ(screen->title(), QStringLiteral("处方"));
    // The date keeps only its day, the place joins hospital and department with "-", and the fee
    // shows two decimals.
    EXPECT_EQ(screen->headAndFootTexts(),
              QStringList({"NO.P01", "西药", "处方日期:  2025-11-18", "诊断:  感冒", "一院-内科", "医生:  王",
                           "药师:  陈", "费别:  医保", "药费:  12.50"}));
    // The drug box grows by 75 per drug on top of 205, capped at the screen height minus 20. Here
    // that is 3 × 75 + 205 = 430 unless the screen is shorter.
    EXPECT_EQ(screen->drugBox()->height(), std::min(75 * 3 + 205, screen->height() - 20));
    SectionedListModel *model = screen->drugTable()->model();
    // The model's first row is the "Rp" caption, followed by one row per drug: 1 + 3 = 4.
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->index(0).data().toString(), QStringLiteral("Rp"));
    // The amount line is the spec, ten spaces, then amount and units together.
    EXPECT_EQ(model->index(1).data(PrescribeTableViewCell::LabelAmountRole).toString(),
              QStringLiteral("0.25g          2盒"));
    // The times line joins administration, frequency and dosage with its unit and "/次", using ",
    // " between them.
    EXPECT_EQ(model->index(1).data(PrescribeTableViewCell::LabelTimesRole).toString(),
              QStringLiteral("口服,  每日三次,  2g/次"));
}

TEST_F(VisitScreensTest, PrescriptionFailureKeepsTheCaptions)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    // A refused prescription alerts with the message and leaves every caption empty.
    h.http.answer("101515", QJsonObject{{"code", "-1"}, {"messageOut", "处方不存在"}});
    auto *screen = new PrescribeDetailViewController;
    screen->setPrescNo("P01");
    h.showInStack(screen);
    h.flush();
    EXPECT_EQ(h.alerts(), QStringList{BundleInfo::displayName() + "|处方不存在"});
    EXPECT_EQ(screen->headAndFootTexts().first(), QStringLiteral("NO."));
    // Only the "Rp" row remains, so the box has its zero-drug height of 205.
    EXPECT_EQ(screen->drugTable()->model()->rowCount(), 1);
    EXPECT_EQ(screen->drugBox()->height(), 205);
}

TEST_F(VisitScreensTest, IndicatorEditorShowsPicksAndSaves)
{
    // The same editor run is made once with a successful save and once with a refused save.
    for (const bool fails : {false, true}) {
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *root = new ViewController;
        NavigationController *nav = h.showInStack(root);
        auto *editor = new ChangeHealthBasicInfoViewController;
        // The editor starts from this map, including "无" for a weight that was never recorded.
        editor->setInfoDic({{"身高", "170"}, {"体重", "无"}, {"血型", "AB"}, {"RH", "未测"}});
        nav->pushViewController(editor, false);
        h.flush();
        EXPECT_EQ(shown(editor->infoTable()), QStringList({"身高", "体重", "血型", "RH"}));
        SectionedListModel *model = editor->infoTable()->model();
        QStringList details;
        for (int row = 0; row < 4; ++row)
            details << model->index(row).data(SectionedListModel::DetailRole).toString();
        // The height detail gains "cm". "无" stays as it is and gets no unit.
        EXPECT_EQ(details, QStringList({"170cm", "无", "AB", "未测"}));

        const struct
        {
            int row;
            const char *title;
            int initial;
        } pickers[] = {{0, "选择身高", 140}, {1, "选择体重", 0}, {2, "选择血型", 3}, {3, "选择RH型", 2}};
        for (const auto &p : pickers) {
            ScreenHarness::tapRow(editor->infoTable(), 0, p.row);
            h.flush();
            ActionSheetStringPicker *picker = ActionSheetStringPicker::visiblePickers().value(0);
            ASSERT_TRUE(picker);
            EXPECT_EQ(picker->title(), QString::fromUtf8(p.title));
            EXPECT_EQ(picker->wheel()->selectedRow(0), p.initial);
            // Every picker is cancelled, so the save must send the starting values unchanged.
            h.tap(picker->inputView()->cancelButton());
            h.flush();
        }

        if (fails)
            h.http.answer("101521", QJsonObject{{"code", "-1"}, {"messageOut", "保存失败"}});
        else
            h.http.answerData("101521", QJsonValue());
        // The first right bar button triggers the save.
        editor->navigationItem()->rightBarButtonItems().first()->trigger();
        h.flush();
        const auto sent = h.http.last("101521");
        EXPECT_EQ(sent.body.value("sysCode").toString(), QStringLiteral("5830264"));
        // "无" is sent as an empty weight, while the other values go out as they were shown.
        EXPECT_EQ(sent.args(), object(R"({"psnId": "880001", "height": "170", "weight": "", "bloodType": "AB",
                                          "bloodTypeRH": "未测"})"));
        if (fails) {
            EXPECT_EQ(h.alerts(), QStringList{BundleInfo::displayName() + "|保存失败"});
            // A refused save alerts and keeps the editor on top; a successful one pops back to the
            // root without an alert.
            EXPECT_EQ(h.topScreen(), editor);
        } else {
            EXPECT_TRUE(h.alerts().isEmpty());
            EXPECT_EQ(h.topScreen(), root);
        }
    }
}
