/*
 * Checks the hospital model types through ModelDecoding's decode, which gives an invalid QVariant
 * when a type refuses its object. It also checks the tile and hospital flag helpers and
 * TilePageLayout. The suite registers the hospital models once before its first test, since decode
 * is handed each type by name. Tiles lay out nine to a page in three rows, fillers pad the last
 * page, and the current page follows a scroll offset.
 */
#include "hospitals/models/AreaDivide.h"
#include "hospitals/models/HospitalFunction.h"
#include "hospitals/models/HospitalList.h"
#include "hospitals/models/HospitalsModels.h"
#include "hospitals/models/SysInfo.h"
#include "hospitals/models/TilePageLayout.h"
#include "support/ModelDecoding.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace ModelDecoding;

namespace {

class HospitalsModelsTest : public ::testing::Test
{
protected:
    // Runs once for the whole suite, before any decode by type name.
    static void SetUpTestSuite() { HospitalsModels::registerAll(); }
};

// Builds a tile that is named, titled and open (openFlag "0"), so it is never a filler; its code
// doubles as name and title.
SingleHospitalFunc tile(const QString &code)
{
    SingleHospitalFunc t;
    t.functionCode = code;
    t.functionName = code;
    t.functionTitle = code;
    t.openFlag = QStringLiteral("0");
    return t;
}

// Codes run from T1 to Tcount, so page checks can read list order off the codes.
QList<SingleHospitalFunc> tiles(int count)
{
    QList<SingleHospitalFunc> out;
    for (int i = 1; i <= count; ++i)
        out.append(tile(QStringLiteral("T%1").arg(i)));
    return out;
}

// The page read as the grid shows it: row by row, "-" for an empty slot.
QStringList rows(const QList<SingleHospitalFunc> &page)
{
    QStringList out;
    // rowOfSlot decides each slot's row, so a page's slots need not be stored row by row; this
    // helper reads the grid as it is shown.
    for (int row = 0; row < TilePageLayout::kRows; ++row) {
        QStringList line;
        for (int slot = 0; slot < page.size(); ++slot)
            if (TilePageLayout::rowOfSlot(slot) == row)
                line << (page.at(slot).isFiller() ? QStringLiteral("-") : page.at(slot).functionCode);
        out << line.join(QLatin1Char(' '));
    }
    return out;
}

} // namespace

TEST_F(HospitalsModelsTest, TileListNeedsOpenFlagOnEveryRecord)
{
    // Here a missing openFlag refuses the whole object, whereas HospitalFunction::from returns an
    // empty list for the same case.
    const QJsonObject good = object(R"({"list":[{"functionCode":"IOSXT001","openFlag":"0"},{"openFlag":1}]})");
    const HospitalFunction decoded = as<HospitalFunction>(decode("HospitalFunction", good));
    ASSERT_EQ(decoded.list.size(), 2);
    EXPECT_EQ(decoded.list.at(1).openFlag, QStringLiteral("1"));
    EXPECT_EQ(decoded.list.at(0).getIconType(), QStringLiteral("1")); // absent reads "1"
    EXPECT_TRUE(decoded.list.at(1).isFiller());

    const QJsonObject oneWithout =
        object(R"({"list":[{"functionCode":"IOSXT001","openFlag":"0"},{"functionCode":"IOSXT002"}]})");
    EXPECT_FALSE(decode("HospitalFunction", oneWithout).isValid());
}

TEST_F(HospitalsModelsTest, TileFlags)
{
    struct Case
    {
        const char *openFlag;
        const char *name;
        bool open;
        bool mark;
    };
    // "0" is open with no mark, and "1" is closed and marked only when the tile has a name. "2" is
    // neither open nor marked, " 1" is marked and not open, and "x" reads as open.
    const Case cases[] = {
        {"0", "挂号", true, false},   {"1", "挂号", false, true},  {"2", "挂号", false, false},
        {"1", nullptr, false, false}, {" 1", "挂号", false, true}, {"x", "挂号", true, false},
    };
    for (const Case &c : cases) {
        SingleHospitalFunc t;
        t.openFlag = QString::fromLatin1(c.openFlag);
        if (c.name)
            t.functionName = QString::fromUtf8(c.name);
        EXPECT_EQ(t.isOpen(), c.open) << c.openFlag;
        EXPECT_EQ(t.showsClosedMark(), c.mark) << c.openFlag << " named " << (c.name != nullptr);
    }
}

TEST_F(HospitalsModelsTest, ArchiveKeepsAllTenFieldsAndRoundTrips)
{
    SingleHospitalFunc t = tile(QStringLiteral("IOSXT005"));
    t.url = QStringLiteral("https://example.org/");
    const QJsonObject archived = t.archived();
    // All ten keys are written even when a value is absent, with iconType stored as null.
    EXPECT_EQ(archived.size(), 10);
    EXPECT_TRUE(archived.value(QStringLiteral("iconType")).isNull()); // absent stays absent
    const QList<SingleHospitalFunc> back = SingleHospitalFunc::unarchive(SingleHospitalFunc::archive({t}));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first(), t);

    // An archive kept before texts were cleaned is read as every answer is.
    QJsonObject kept = archived;
    // The added U+202E and U+0007 are dropped on unarchive, and the other fields come back
    // untouched.
    kept.insert(QStringLiteral("functionName"), QStringLiteral("\u202e预约挂号\u0007"));
    const QList<SingleHospitalFunc> cleaned = SingleHospitalFunc::unarchive(QJsonArray{kept});
    ASSERT_EQ(cleaned.size(), 1);
    EXPECT_EQ(cleaned.first().functionName, QStringLiteral("预约挂号"));
    EXPECT_EQ(cleaned.first().functionCode, t.functionCode);
}

TEST_F(HospitalsModelsTest, HospitalRecords)
{
    const QJsonObject data = object(R"({"rowCount":"3","hosList":[
        {"hosId":"1","hosName":"A","ifShow":"0","ifClick":"1"},
        {"hosId":"2","hosName":"B"},
        {"hosId":"3","hosName":"C","ifShow":0}]})");
    // ifShow "0" lists a hospital and ifClick "1" blocks clicks on it. An absent ifShow reads as
    // "1", so B is not listed, and the number 0 counts as "0".
    const HospitalList list = as<HospitalList>(decode("HospitalList", data));
    ASSERT_EQ(list.hosList.size(), 3);
    EXPECT_TRUE(list.hosList.at(0).isListed());
    EXPECT_TRUE(list.hosList.at(0).isClickBlocked());
    EXPECT_EQ(list.hosList.at(1).getIfShow(), QStringLiteral("1"));
    EXPECT_FALSE(list.hosList.at(1).isListed());
    EXPECT_TRUE(list.hosList.at(2).isListed()); // a number reads the same

    // rowCount is required, and so is hosName: a row holding only hosId refuses the whole list.
    EXPECT_FALSE(decode("HospitalList", object(R"({"hosList":[]})")).isValid()); // no rowCount
    EXPECT_FALSE(decode("HospitalList", object(R"({"rowCount":"1","hosList":[{"hosId":"1"}]})")).isValid());
}

TEST_F(HospitalsModelsTest, OnlyAShownFlagThatReadsZeroListsAHospital)
{
    struct Case
    {
        const char *ifShow;
        bool listed;
    };
    // Surrounding spaces are allowed, so " 0 " lists, but any other character, or a number other
    // than zero, keeps a hospital off the list.
    const Case cases[] = {{"0", true},     {" 0 ", true},  {"1", false},     {"", false},     {"abc", false},
                          {"免费", false}, {"NaN", false}, {"1e400", false}, {" 7元", false}, {"0a", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ifShow);
        SingleHospital hospital;
        hospital.setIfShow(QString::fromUtf8(c.ifShow));
        EXPECT_EQ(hospital.isListed(), c.listed);
    }
}

TEST_F(HospitalsModelsTest, SysInfoBannersAndTypeCode)
{
    const SysInfo info = as<SysInfo>(decode("SysInfo", object(R"({"type":"2","divisionName":"示范市",
        "list":[{"attachmentPath":"https://x/1.png","href":"https://x"},{"attachmentPath":"https://x/2.png"}]})")));
    // typeCode reads type strictly: "2" gives 2, while "0", "4", empty and " 1" each give -1.
    EXPECT_EQ(info.typeCode(), 2);
    ASSERT_EQ(info.list.size(), 2);
    // A banner without href gets an empty, non-null href.
    EXPECT_EQ(info.list.at(1).getHref(), QStringLiteral(""));
    EXPECT_FALSE(info.list.at(1).getHref().isNull());
    for (const char *type : {"0", "4", "", " 1"}) {
        SysInfo other;
        other.type = QString::fromLatin1(type);
        EXPECT_EQ(other.typeCode(), -1) << type;
    }
}

TEST_F(HospitalsModelsTest, AreaDivideRefusesAnIncompleteDivision)
{
    const QVariant good =
        decode("AreaDivide", object(R"({"list":[{"divisionCode":"1","divisionName":"A","divisionType":"2",
        "list":[{"divisionCode":"11","divisionName":"AA","divisionType":"3"}]},
        {"divisionCode":"2","divisionName":"B","divisionType":"2"}]})"));
    const AreaDivide area = as<AreaDivide>(good);
    ASSERT_EQ(area.list.size(), 2);
    EXPECT_EQ(area.list.at(0).list.at(0).divisionName, QStringLiteral("AA"));
    // A division without divisionName refuses the whole answer.
    EXPECT_FALSE(decode("AreaDivide", object(R"({"list":[{"divisionCode":"1","divisionType":"2"}]})")).isValid());
}

TEST_F(HospitalsModelsTest, PagesFillSlotsSoThatRowsReadInListOrder)
{
    struct Case
    {
        int count;
        QList<QStringList> pages;
    };
    // Pages hold nine slots in three rows. 10 tiles make two pages, the second holding T10 and
    // eight fillers, and 0 tiles make no page at all.
    const Case cases[] = {
        {0, {}},
        {4, {{"T1 T2 T3", "T4 - -", "- - -"}}},
        {9, {{"T1 T2 T3", "T4 T5 T6", "T7 T8 T9"}}},
        {10, {{"T1 T2 T3", "T4 T5 T6", "T7 T8 T9"}, {"T10 - -", "- - -", "- - -"}}},
        {18, {{"T1 T2 T3", "T4 T5 T6", "T7 T8 T9"}, {"T10 T11 T12", "T13 T14 T15", "T16 T17 T18"}}},
    };
    for (const Case &c : cases) {
        const QList<QList<SingleHospitalFunc>> pages = TilePageLayout::pages(tiles(c.count));
        EXPECT_EQ(TilePageLayout::pageCount(c.count), c.pages.size()) << c.count;
        ASSERT_EQ(pages.size(), c.pages.size()) << c.count;
        for (int p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages.at(p).size(), 9);
            EXPECT_EQ(rows(pages.at(p)), c.pages.at(p)) << c.count << " tiles, page " << p;
        }
    }
}

TEST_F(HospitalsModelsTest, CurrentPageRoundsAtHalfAPage)
{
    struct Case
    {
        int offset;
        int width;
        int page;
    };
    // The page is offset / width rounded to the nearest page: 186/375 ≈ 0.496 gives 0, 188/375 ≈
    // 0.501 gives 1 and 600/375 = 1.6 gives 2, while a zero width gives 0.
    const Case cases[] = {{0, 375, 0}, {186, 375, 0}, {188, 375, 1}, {375, 375, 1}, {600, 375, 2}, {10, 0, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(TilePageLayout::currentPage(c.offset, c.width), c.page) << c.offset << "/" << c.width;
}
