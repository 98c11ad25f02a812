/*
 * Checks the rules, without any screen, behind the health screens: indicator rows and pickers, how
 * visit records are filtered, sorted and named, prescription drug lines, heads and heights,
 * history list kinds and sorting, and the requests and validation of the history entry form. Each
 * test feeds JSON objects built by obj, or decoded lists, into static helpers and compares texts
 * or arguments that json serializes. Most cases are tables walked with SCOPED_TRACE.
 */
#include "health/models/BasicIndicatorTable.h"
#include "health/models/HistoryEditor.h"
#include "health/models/HistoryEntryForm.h"
#include "health/models/HistoryEntryList.h"
#include "health/models/HistoryList.h"
#include "health/models/PrescriptionDetail.h"
#include "platform/json/AskedRecord.h"
#include "health/models/PrescriptionList.h"
#include "health/models/PrescriptionText.h"
#include "health/models/VisitRecords.h"
#include "support/MoneyAmounts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
// Invalid JSON text yields an empty object, since an unparsed document holds no object.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
// QJsonObject keeps its keys sorted, so the expected argument strings list keys alphabetically,
// whatever order the code inserts them in.
QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
using FromTag = HistoryEditor::FromTag;
using EditTag = HistoryEditor::EditTag;
} // namespace

TEST(BasicIndicatorTableTest, RowsPickersAndSentValues)
{
    const struct
    {
        const char *key, *value, *detail, *sent;
        int initialRow;
    } cases[] = {
        {"体重", "无", "无", "", 0},   {"体重", "65", "65kg", "65", 60},  {"身高", "170", "170cm", "170", 140},
        {"血型", "AB", "AB", "AB", 3}, {"RH", "未测", "未测", "未测", 2}, {"体重", "65.5", "65.5kg", "65.5", 0},
        {"血型", "无", "无", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(BasicIndicatorTable::detailText(key, QString::fromUtf8(c.value)), QString::fromUtf8(c.detail));
        const QString sent = BasicIndicatorTable::valueToSend(QString::fromUtf8(c.value));
        EXPECT_EQ(sent, QString::fromUtf8(c.sent));
        EXPECT_EQ(BasicIndicatorTable::initialRow(key, sent), c.initialRow);
    }
    // 171 height choices, and 196 weight choices ending at 200, fit those same starting points.
    EXPECT_EQ(BasicIndicatorTable::choices(QStringLiteral("身高")).size(), 171);
    EXPECT_EQ(BasicIndicatorTable::choices(QStringLiteral("体重")).size(), 196);
    EXPECT_EQ(BasicIndicatorTable::choices(QStringLiteral("体重")).last(), QStringLiteral("200"));
    EXPECT_EQ(BasicIndicatorTable::pickerTitle(QStringLiteral("RH")), QStringLiteral("选择RH型"));
    // saveArguments maps the four indicator keys to their field names and sends "无" as "". A
    // missing key is sent as an empty text, while psnId is always present.
    EXPECT_EQ(json(BasicIndicatorTable::saveArguments("880001",
                                                      {{"身高", "170"}, {"体重", "无"}, {"血型", "O"}, {"RH", "阳"}})),
              QStringLiteral(R"({"bloodType":"O","bloodTypeRH":"阳","height":"170","psnId":"880001","weight":""})"));
    EXPECT_EQ(json(BasicIndicatorTable::saveArguments("880001", {})),
              QStringLiteral(R"({"bloodType":"","bloodTypeRH":"","height":"","psnId":"880001","weight":""})"));
}

// A visit number or prescription number sent as a long JSON number matches and shows whole.
TEST(VisitRecordsTest, LongNumbersMatchAndShowWhole)
{
    // The numbers are passed as qint64 so the JSON carries them exactly. The visit still matches
    // the same digits given as text, and type code 2 as a JSON number names 中成药.
    const std::optional<PrescriptionList> read =
        PrescriptionList::from(QJsonArray{QJsonObject{{"actNumber", qint64(202501010000001234)},
                                                      {"orderDate", "20250101"},
                                                      {"prescNo", qint64(110101199003074519)},
                                                      {"prescTypeCode", 2}}});
    ASSERT_TRUE(read);
    const QList<VisitRecords::Entry> kept =
        VisitRecords::forVisit({VisitRecords::prescription(read->list.first())}, "202501010000001234");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(VisitRecords::rowText(kept.first()), QStringLiteral("110101199003074519  中成药"));
}

TEST(VisitRecordsTest, KeepsTheVisitsEntriesLatestFirstAndNamesThem)
{
    // Four A1 rows at different times, one row for A2, and one with no actNumber at all. Type code
    // 7 has no name.
    const std::optional<PrescriptionList> prescriptions = PrescriptionList::from(QJsonArray{
        obj(R"({"actNumber": "A1", "orderDate": "20250101 09:00", "prescNo": "P1", "prescTypeCode": "1"})"),
        obj(R"({"actNumber": "A2", "orderDate": "20250105", "prescNo": "P9", "prescTypeCode": "1"})"),
        obj(R"({"actNumber": "A1", "orderDate": "20250101 11:00", "prescNo": "P01", "prescTypeCode": "2"})"),
        obj(R"({"orderDate": "20250109", "prescNo": "P7", "prescTypeCode": "3"})"),
        obj(R"({"actNumber": "A1", "orderDate": "20250101 10:00", "prescNo": "P3", "prescTypeCode": "7"})"),
    });
    ASSERT_TRUE(prescriptions);
    QList<VisitRecords::Entry> entries;
    for (const PrescriptionListRow &row : prescriptions->list)
        entries << VisitRecords::prescription(row);
    QStringList rows;
    for (const VisitRecords::Entry &entry : VisitRecords::forVisit(entries, "A1"))
        rows << VisitRecords::rowText(entry);
    // Only A1 is kept, latest orderDate first. An unknown type code leaves the text after the two
    // spaces empty.
    EXPECT_EQ(rows, QStringList({"P01  中成药", "P3  ", "P1  西药"}));
    // An empty visit number matches nothing, not even the entry that lacks an actNumber.
    EXPECT_TRUE(VisitRecords::forVisit(entries, "").isEmpty());

    // labReport takes actNumber, date, report id and specimen in that order. The row text is id,
    // two spaces and specimen, and exams follow the same pattern.
    const VisitRecords::Entry lab = VisitRecords::labReport("7", "20250101", "L1", "血清");
    EXPECT_EQ(VisitRecords::forVisit({lab}, "7").size(), 1);
    EXPECT_EQ(VisitRecords::rowText(lab), QStringLiteral("L1  血清"));
    EXPECT_EQ(VisitRecords::rowText(VisitRecords::inspectionReport("", "", "E1", "胸片")), QStringLiteral("E1  胸片"));
    EXPECT_EQ(VisitRecords::emptyText(VisitRecords::Kind::Lab), QStringLiteral("暂无检验记录"));

    const struct
    {
        int entries;
        bool open;
        int shown;
    } rowsCases[] = {{0, false, 1}, {0, true, 1}, {2, false, 2}, {5, false, 2}, {5, true, 5}, {1, false, 1}};
    for (const auto &c : rowsCases)
        EXPECT_EQ(VisitRecords::shownRows(c.entries, c.open), c.shown) << c.entries << c.open;

    const TimelineVisit visit =
        TimelineVisit::from(obj(R"({"encountDate": "20251118", "visitOrgName": "一院", "deptName": "内科",
                                    "doctorName": "王", "encountTypeName": "门诊", "diagnosisName": "感冒"})"));
    EXPECT_EQ(VisitRecords::itemText(visit), QStringLiteral("门诊  感冒"));
    EXPECT_EQ(VisitRecords::placeText(visit), QStringLiteral("一院 - 内科 - 王"));
    EXPECT_EQ(VisitRecords::dateText(visit), QStringLiteral("就诊日期 : 2025/11/18"));
    const struct
    {
        const char *encountDate;
        const char *shown;
    } dateCases[] = {{"20251118", "就诊日期 : 2025/11/18"},
                     {"20251118093000", "就诊日期 : 2025/11/18"},
                     {"2025/11/18", "就诊日期 : 2025/11/18"},
                     {"20251340", "就诊日期 : 20251340"},
                     {"", "就诊日期 : "}};
    for (const auto &c : dateCases)
        EXPECT_EQ(VisitRecords::dateText(TimelineVisit::from(QJsonObject{{"encountDate", c.encountDate}})),
                  QString::fromUtf8(c.shown))
            << c.encountDate;
}

TEST(PrescriptionTextTest, DrugLinesHeadFootAndHeight)
{
    const QList<PrescriptionDrug> drugs =
        PrescriptionDetail::from(
            QJsonArray{
                obj(R"({"drugName": "阿莫西林", "drugSpec": "0.25g*24", "amount": "2", "units": "盒", "administration": "口服",
                "frequency": "每日三次", "dosage": 2, "grugUnits": "g", "prescNo": "P01", "prescTypeName": "西药",
                "prescDate": "2025-11-18 09:30:00", "diagnoseName": "感冒", "prescHospital": "一院", "prescDept": "内科"})"),
                obj(R"({"drugName": "板蓝根", "amount": 1.9, "doctor": "王", "pharmacist": "陈", "payType": "医保",
                "prescAmount": "12.5", "prescNo": "P01"})"),
            },
            AskedRecord{"P01"})
            ->drugs;
    // The amount line is spec, ten spaces, then the whole quantity with its units, and the text
    // "2" counts as whole. The dosage line puts the dosage and its unit before "/次".
    const PrescriptionText::Drug first = PrescriptionText::drug(drugs.at(0));
    EXPECT_EQ(first.labelName, QStringLiteral("阿莫西林"));
    EXPECT_EQ(first.labelAmount, QStringLiteral("0.25g*24          2盒"));
    EXPECT_EQ(first.labelTimes, QStringLiteral("口服,  每日三次,  2g/次"));
    // 1.9 is no whole quantity, and without a spec the amount line is empty.
    EXPECT_EQ(PrescriptionText::drug(drugs.at(1)).labelAmount, QString()) << "a fraction is no whole quantity";

    // The head reads each field from the drugs that carry it: number, type, date, diagnosis and
    // place from the first here, and doctor, pharmacist, pay type and fee from the second. The
    // date keeps its first ten characters, and the text fee "12.5" shows as 12.50.
    const PrescriptionText::Head head = PrescriptionText::head(drugs);
    EXPECT_EQ(QStringList({head.number, head.type, head.date, head.diagnosis, head.place, head.doctor, head.pharmacist,
                           head.feeType, head.fee}),
              QStringList({"NO.P01", "西药", "处方日期:  2025-11-18", "诊断:  感冒", "一院-内科", "医生:  王",
                           "药师:  陈", "费别:  医保", "药费:  12.50"}));
    // With no drugs, every head field is its caption alone.
    const PrescriptionText::Head none = PrescriptionText::head({});
    EXPECT_EQ(none.fee, QStringLiteral("药费:  ")) << "no amount is none, never 0.00";
    EXPECT_EQ(none.date, QStringLiteral("处方日期:  "));
    EXPECT_EQ(PrescriptionText::emptyHead().number, QStringLiteral("NO."));

    // 75 per drug plus 205, capped at the available height: 3 drugs give 430, 30 drugs hit the 583
    // cap, and 0 drugs give 205.
    EXPECT_EQ(PrescriptionText::tableHeight(3, 583), 430);
    EXPECT_EQ(PrescriptionText::tableHeight(30, 583), 583);
    EXPECT_EQ(PrescriptionText::tableHeight(0, 583), 205);
    // A null value is refused, not read as an empty prescription.
    EXPECT_FALSE(PrescriptionDetail::from(QJsonValue(), AskedRecord{"P01"})) << "no data is no prescription";
}

// The date orders a visit's entries (the latest two show while a section is
// closed); an entry without one cannot be placed in that order and is left
// out, never shown as the latest.
TEST(VisitRecordsTest, AnEntryWithoutItsDateIsLeftOut)
{
    const struct
    {
        const char *name;
        // An undefined value stands for a key that is left out of the object, as the loop below
        // does.
        QJsonValue date; // undefined: not sent
    } undated[] = {
        {"not sent", QJsonValue(QJsonValue::Undefined)},
        {"empty", ""},
        {"blank", "  "},
        {"null", QJsonValue::Null},
    };
    for (const auto &c : undated) {
        // This entry belongs to the visit and has everything except a usable orderDate. The two
        // dated rows are the only ones expected back.
        QJsonObject broken{{"actNumber", "A1"}, {"prescNo", "P9"}, {"prescTypeCode", "1"}};
        if (!c.date.isUndefined())
            broken.insert("orderDate", c.date);
        const std::optional<PrescriptionList> read = PrescriptionList::from(QJsonArray{
            broken, obj(R"({"actNumber": "A1", "orderDate": "20250101 09:00", "prescNo": "P1", "prescTypeCode": "1"})"),
            obj(R"({"actNumber": "A1", "orderDate": "20250101 11:00", "prescNo": "P2", "prescTypeCode": "2"})")});
        ASSERT_TRUE(read) << c.name;
        QList<VisitRecords::Entry> entries;
        for (const PrescriptionListRow &row : read->list)
            entries << VisitRecords::prescription(row);
        QStringList rows;
        for (const VisitRecords::Entry &entry : VisitRecords::forVisit(entries, "A1"))
            rows << VisitRecords::rowText(entry);
        // For every kind of missing date, only the two dated entries remain, latest first.
        EXPECT_EQ(rows, QStringList({"P2  中成药", "P1  西药"})) << c.name;
    }
    // Lab and exam entries with an empty date are left out in the same way.
    EXPECT_TRUE(VisitRecords::forVisit({VisitRecords::labReport("A1", "", "L1", "血清")}, "A1").isEmpty());
    EXPECT_TRUE(VisitRecords::forVisit({VisitRecords::inspectionReport("A1", "", "E1", "胸片")}, "A1").isEmpty());
}

// A drug's quantity is a whole number read strictly; without one the drug
// shows its strength and pack alone, never 0, 1 or 7 of its units.
TEST(PrescriptionTextTest, ADrugWithoutAWholeQuantityShowsItsStrengthAndPackAlone)
{
    const struct
    {
        const char *name;
        QJsonValue amount; // undefined: not sent
        const char *shown;
    } cases[] = {
        {"a number", 7, "饮片          7g"},
        {"a text", "7", "饮片          7g"},
        {"zero", 0, "饮片          0g"},
        {"not sent", QJsonValue(QJsonValue::Undefined), "饮片"},
        {"empty", "", "饮片"},
        {"a word", "abc", "饮片"},
        {"free", "免费", "饮片"},
        {"not a number", "NaN", "饮片"},
        {"too large", "1e400", "饮片"},
        {"with a unit", " 7元", "饮片"},
        {"a fraction", 1.5, "饮片"},
    };
    for (const auto &c : cases) {
        // Each drug carries a spec and units, so only the amount changes the line.
        QJsonObject drug{{"drugSpec", "饮片"}, {"units", "g"}, {"prescNo", "P01"}, {"prescAmount", "1"}};
        if (!c.amount.isUndefined())
            drug.insert("amount", c.amount);
        const std::optional<PrescriptionDetail> detail = PrescriptionDetail::from(QJsonArray{drug}, AskedRecord{"P01"});
        ASSERT_TRUE(detail) << c.name;
        EXPECT_EQ(PrescriptionText::drug(detail->drugs.first()).labelAmount, QString::fromUtf8(c.shown)) << c.name;
    }
}

// The prescription's fee shows the cents that were sent, as text or as a JSON number.
class PrescriptionFee : public ::testing::TestWithParam<MoneyAmounts::Amount>
{
};

// Every entry of MoneyAmounts is sent as prescAmount and must come back as its expected shown text
// after the fee caption.
TEST_P(PrescriptionFee, ShownWithTwoDecimals)
{
    const std::optional<PrescriptionDetail> detail = PrescriptionDetail::from(
        QJsonArray{QJsonObject{{"drugName", "板蓝根"}, {"prescNo", "P01"}, {"prescAmount", GetParam().sent}}},
        AskedRecord{"P01"});
    ASSERT_TRUE(detail);
    EXPECT_EQ(PrescriptionText::head(detail->drugs).fee, QStringLiteral("药费:  ") + GetParam().shown);
}

// The second argument names each instance after its amount, so a failing case is reported by name
// and not by index.
INSTANTIATE_TEST_SUITE_P(Amounts, PrescriptionFee, ::testing::ValuesIn(MoneyAmounts::all()),
                         [](const auto &info) { return MoneyAmounts::name(info.param); });

TEST(HistoryListTest, KindsOrderTextsAndSwipes)
{
    const struct
    {
        const char *title;
        HistoryList::Kind kind;
        const char *load, *remove;
        std::optional<FromTag> fromTag;
    } kinds[] = {
        {"过敏史", HistoryList::Kind::Allergy, "101501", "101504", FromTag::Allergy},
        {"既往史", HistoryList::Kind::Past, "101505", "101508", FromTag::Past},
        {"慢病史", HistoryList::Kind::Chronic, "101509", "101512", FromTag::Chronic},
        {"近期药物", HistoryList::Kind::Drug, "", "", std::nullopt},
    };
    for (const auto &c : kinds) {
        const HistoryList::Kind kind = HistoryList::kindOf(QString::fromUtf8(c.title));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(HistoryList::loadCode(kind), QString::fromUtf8(c.load));
        EXPECT_EQ(HistoryList::deleteCode(kind), QString::fromUtf8(c.remove));
        EXPECT_EQ(HistoryList::fromTag(kind), c.fromTag);
    }

    const QList<HistoryEntry> past =
        HistoryEntryList::from(
            QJsonArray{
                obj(R"({"id": 1, "diagnosesDate": "2020/01/01", "diseaseName": "a", "recordSource": "个人", "treatment": "t"})"),
                obj(R"({"id": 3, "diagnosesDate": "2021/05/05", "diseaseName": "b", "recordSource": "医院"})"),
                obj(R"({"id": 9, "diagnosesDate": "2020/01/01", "diseaseName": "c", "treatment": ""})"),
                obj(R"({"id": 4, "diseaseName": "d", "recordSource": ""})"),
            })
            ->entries;
    QStringList shown;
    // Past entries sort by diagnosesDate, latest first. Entries on the same date put the higher id
    // first (9 before 1), and the undated entry goes last with "暂无时间".
    for (const HistoryEntry &entry : HistoryList::sorted(past, HistoryList::Kind::Past)) {
        shown << QStringList{HistoryList::dateText(entry, HistoryList::Kind::Past),
                             HistoryList::nameText(entry, HistoryList::Kind::Past), HistoryList::sourceText(entry),
                             HistoryList::descriptionText(entry, HistoryList::Kind::Past),
                             HistoryList::maySwipe(entry) ? "swipe" : "still"}
                     .join(u'|');
    }
    // A missing or empty source or description shows its placeholder. Of these four entries only
    // the one whose source is 个人 may be swiped.
    EXPECT_EQ(shown, QStringList({"2021/05/05|b|医院|暂无描述|still", "2020/01/01|c|暂无来源信息|暂无描述|still",
                                  "2020/01/01|a|个人|t|swipe", "暂无时间|d|暂无来源信息|暂无描述|still"}));

    const QList<HistoryEntry> chronic =
        HistoryEntryList::from(QJsonArray{obj(R"({"id": 1, "recordTime": "2020", "diseaseName": "糖尿病"})"),
                                          obj(R"({"id": 2, "recordTime": "2022", "diseaseName": "高血压"})"),
                                          obj(R"({"id": 3, "recordTime": "2021", "diseaseName": "糖尿病"})")})
            ->entries;
    // ofDisease keeps only entries with the given name, latest recordTime first, so id 3 (2021)
    // comes before id 1.
    const QList<HistoryEntry> diabetes = HistoryList::ofDisease(chronic, "糖尿病");
    ASSERT_EQ(diabetes.size(), 2);
    EXPECT_EQ(diabetes.at(0).id.toInt(), 3);
    // A name that no entry has gives an empty list.
    EXPECT_TRUE(HistoryList::ofDisease(chronic, "高血脂").isEmpty());
}

TEST(HistoryEntryFormTest, TitlesTextsAndMissingValues)
{
    EXPECT_EQ(HistoryEntryForm::title(FromTag::Allergy, EditTag::Add), QStringLiteral("添加过敏史"));
    EXPECT_EQ(HistoryEntryForm::title(FromTag::Allergy, EditTag::Edit), QStringLiteral("修改过敏史"));
    EXPECT_EQ(HistoryEntryForm::title(FromTag::Past, EditTag::Add), QStringLiteral("添加既往史"));
    EXPECT_EQ(HistoryEntryForm::title(FromTag::Past, EditTag::Edit), QStringLiteral("修改既往史"));
    EXPECT_EQ(HistoryEntryForm::title(FromTag::Chronic, EditTag::Add), QStringLiteral("添加慢病史"));
    EXPECT_EQ(HistoryEntryForm::title(FromTag::Chronic, EditTag::AddToDisease), QStringLiteral("添加慢病描述"));
    EXPECT_EQ(HistoryEntryForm::title(FromTag::Chronic, EditTag::EditInDisease), QStringLiteral("修改慢病史"));

    const struct
    {
        FromTag fromTag;
        const char *name, *description, *message;
    } cases[] = {
        {FromTag::Allergy, "", "痒", "请选择过敏源"},
        {FromTag::Allergy, "猪肉", "", "请输入过敏症状"},
        {FromTag::Allergy, "猪肉", "请输入过敏症状", "请输入过敏症状"},
        {FromTag::Past, "", "", "请输入病症名称"},
        {FromTag::Past, "阑尾炎", "请输入主要治疗内容", "请输入主要治疗内容"},
        {FromTag::Chronic, "", "x", "请选择慢病类型"},
        {FromTag::Chronic, "糖尿病", "", "请输入慢性病描述"},
    };
    for (const auto &c : cases) {
        const HistoryEntryForm::Values values{
            "2025/01/01", QString::fromUtf8(c.name), QString::fromUtf8(c.description), {}};
        EXPECT_EQ(HistoryEntryForm::missing(c.fromTag, values), QString::fromUtf8(c.message))
            << int(c.fromTag) << c.name;
    }
    // A null result means every required value is present.
    EXPECT_TRUE(HistoryEntryForm::missing(FromTag::Past, {"2025/01/01", "阑尾炎", "手术", {}}).isNull());

    QStringList food;
    // The second allergen group's codes, read in order from its details.
    for (const HistoryEntryForm::Allergen &allergen : HistoryEntryForm::allergens().at(1).details)
        food << allergen.code;
    EXPECT_EQ(food, QStringList({"2.1", "2.2", "2.3", "2.4", "2.5", "2.6", "2.7", "2.8", "2.9"}));
    EXPECT_EQ(HistoryEntryForm::allergens().size(), 5);
    // chronicCode looks a disease name up among the fixed chronic kinds, and a name outside them
    // has no code.
    EXPECT_EQ(HistoryEntryForm::chronicCode("精神分裂症"), QStringLiteral("4"));
    EXPECT_FALSE(HistoryEntryForm::chronicCode("痛风").has_value());
}

TEST(HistoryEntryFormTest, RequestsForAddAndEditOfEachKind)
{
    const HistoryEntry allergy = HistoryEntry::from(obj(R"({"id": 302, "anaphylactogenCode": "2.7",
                                                             "anaphylactogenName": "鱼", "recordTime": "2024/08/03",
                                                             "symptom": "痒"})"));
    const HistoryEntry past = HistoryEntry::from(obj(R"({"id": 402, "diseaseCode": "D9", "diseaseName": "扭伤"})"));
    const HistoryEntry pastNoCode = HistoryEntry::from(obj(R"({"id": 403, "diseaseName": "扭伤"})"));
    const HistoryEntry chronic = HistoryEntry::from(obj(R"({"id": 502, "diseaseCode": "2", "diseaseName": "高血压"})"));
    const struct
    {
        FromTag fromTag;
        EditTag editTag;
        HistoryEntryForm::Values values;
        HistoryEntry entry;
        const char *funcode;
        bool beside;
        const char *args;
    } cases[] = {
        {FromTag::Allergy,
         EditTag::Add,
         {"2025/01/02", "牛奶", "腹泻", "2.4"},
         {},
         "101502",
         false,
         R"({"anaphylactogenCode":"2.4","anaphylactogenName":"牛奶","psnId":"880001","recordSource":"2","recordTime":"2025/01/02","symptom":"腹泻"})"},
        {FromTag::Allergy,
         EditTag::Edit,
         {"2024/08/03", "鱼", "更痒", ""},
         allergy,
         "101503",
         false,
         R"({"anaphylactogenCode":"2.7","anaphylactogenName":"鱼","id":302,"psnId":"880001","recordSource":"2","recordTime":"2024/08/03","symptom":"更痒"})"},
        {FromTag::Allergy,
         EditTag::Edit,
         {"2024/08/03", "牛肉", "痒", "2.3"},
         allergy,
         "101503",
         false,
         R"({"anaphylactogenCode":"2.3","anaphylactogenName":"牛肉","id":302,"psnId":"880001","recordSource":"2","recordTime":"2024/08/03","symptom":"痒"})"},
        {FromTag::Past,
         EditTag::Add,
         {"2025/01/02", "骨折", "石膏", ""},
         {},
         "101506",
         true,
         R"({"canAlter":"T","diagnosesDate":"2025/01/02","diseaseCode":"","diseaseName":"骨折","psnId":"880001","recordSource":"2","treatment":"石膏"})"},
        {FromTag::Past,
         EditTag::Edit,
         {"2021/11/02", "扭伤", "冰敷", ""},
         past,
         "101507",
         false,
         R"({"diagnosesDate":"2021/11/02","diseaseCode":"D9","diseaseName":"扭伤","id":402,"psnId":"880001","recordSource":"2","treatment":"冰敷"})"},
        {FromTag::Past,
         EditTag::Edit,
         {"2021/11/02", "扭伤", "冰敷", ""},
         pastNoCode,
         "101507",
         false,
         R"({"diagnosesDate":"2021/11/02","diseaseName":"扭伤","id":403,"psnId":"880001","recordSource":"2","treatment":"冰敷"})"},
        {FromTag::Past,
         EditTag::Edit,
         {"2021/11/02", "骨裂", "冰敷", ""},
         pastNoCode,
         "101507",
         false,
         R"({"diagnosesDate":"2021/11/02","diseaseCode":"","diseaseName":"骨裂","id":403,"psnId":"880001","recordSource":"2","treatment":"冰敷"})"},
        {FromTag::Chronic,
         EditTag::Add,
         {"2025/01/02", "高血脂", "偏高", ""},
         {},
         "101510",
         false,
         R"({"description":"偏高","diseaseCode":"3","diseaseName":"高血脂","psnId":"880001","recordSource":"2","recordTime":"2025/01/02"})"},
        {FromTag::Chronic,
         EditTag::AddToDisease,
         {"2025/01/02", "痛风", "发作", ""},
         {},
         "101510",
         false,
         R"({"description":"发作","diseaseName":"痛风","psnId":"880001","recordSource":"2","recordTime":"2025/01/02"})"},
        {FromTag::Chronic,
         EditTag::EditInDisease,
         {"2025/09/01", "高血压", "稳定", ""},
         chronic,
         "101511",
         false,
         R"({"description":"稳定","diseaseCode":"2","diseaseName":"高血压","id":502,"psnId":"880001","recordSource":"2","recordTime":"2025/09/01"})"},
        {FromTag::Chronic,
         EditTag::Edit,
         {"2025/09/01", "糖尿病", "新", ""},
         chronic,
         "101511",
         false,
         R"({"description":"新","diseaseCode":"1","diseaseName":"糖尿病","id":502,"psnId":"880001","recordSource":"2","recordTime":"2025/09/01"})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        // The entry argument is default-constructed for adds, so those requests carry no id.
        const HistoryEntryForm::Request request =
            HistoryEntryForm::request(c.fromTag, c.editTag, "880001", c.values, c.entry);
        EXPECT_EQ(request.funcode, QString::fromUtf8(c.funcode));
        EXPECT_EQ(request.systemCodeBeside, c.beside);
        EXPECT_EQ(json(request.args), QString::fromUtf8(c.args));
    }
}

TEST(HistoryEntryFormTest, RecordedDayReadsTheFormsAListMaySend)
{
    const struct
    {
        QJsonValue value;
        QDate day; // invalid: no day
    } cases[] = {
        {"2021/11/02", {2021, 11, 2}},
        {"2021-11-02", {2021, 11, 2}},
        {"2021-11-02 08:30:00", {2021, 11, 2}},
        {"2021-11-02T23:59:59", {2021, 11, 2}},
        {"2021.1.5", {2021, 1, 5}},
        {"2021年11月02日", {2021, 11, 2}},
        {"20211102", {2021, 11, 2}},
        {"20211102083000", {2021, 11, 2}},
        {20211102, {2021, 11, 2}},
        // 2021-11-01 16:30 UTC is already the 2nd in the service's zone.
        {"1635784200000", {2021, 11, 2}},
        {1635784200000.0, {2021, 11, 2}},
        {"2021-13-02", {}},
        {"2021-11-021", {}},
        {"2021", {}},
        {"暂无时间", {}},
        {"", {}},
        {QJsonValue(), {}},
    };
    for (const auto &c : cases) {
        // The day as the list sends it, read as an entry's date.
        const HistoryEntry entry = HistoryEntry::from(QJsonObject{{"recordTime", c.value}});
        const std::optional<QDate> day = HistoryEntryForm::recordedDay(entry.recordTime);
        // The value is wrapped in an array because a QJsonDocument holds only an object or an
        // array, never a bare scalar.
        SCOPED_TRACE(QJsonDocument(QJsonArray{c.value}).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(day.has_value(), c.day.isValid());
        // The days are compared only when both exist; the has_value check above covers the other
        // cases.
        if (day && c.day.isValid()) {
            EXPECT_EQ(*day, c.day);
        }
    }
}
