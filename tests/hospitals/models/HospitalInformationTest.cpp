/*
 * Checks HospitalInformation::from on the demo fixture and on hand-written answers. For hospital
 * 1001, mapType 1 gives the introduction without banners, and mapType 2 gives one banner and the
 * booking notice; hospital 1004 has no level. Texts read as written, numbers as their full digits
 * and other kinds as empty, while list entries that are not objects drop out. hosLevelName is
 * optional, so an absent key differs from an empty or null one, and an answer that is no object is
 * refused.
 */
#include "hospitals/models/HospitalInformation.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// Builds an expected banner from a path and an href, with the href set through setHref.
SingleAttachment banner(const char *path, const char *href)
{
    SingleAttachment attachment;
    attachment.attachmentPath = QString::fromUtf8(path);
    attachment.setHref(QString::fromUtf8(href));
    return attachment;
}

} // namespace

TEST(HospitalInformationTest, ReadsTheDemosIntroductionAndBanners)
{
    const std::optional<HospitalInformation> introduction =
        HospitalInformation::from(SandboxFixtureData::data("100501", {{"hosId", "1001"}, {"mapType", "1"}}));
    ASSERT_TRUE(introduction);
    EXPECT_EQ(introduction->hosName, QStringLiteral("示范市第一人民医院"));
    EXPECT_EQ(introduction->hosLevelName, QStringLiteral("三级甲等"));
    EXPECT_EQ(introduction->hosTel, QStringLiteral("0571-87000001"));
    EXPECT_EQ(introduction->longitude, QStringLiteral("120.16230"));
    EXPECT_EQ(introduction->latitude, QStringLiteral("30.27830"));
    // The introduction keeps its HTML entities unresolved, so "&ldquo;" is still in the text.
    EXPECT_TRUE(introduction->hosIntro.contains(QStringLiteral("&ldquo;")));
    EXPECT_TRUE(introduction->list.isEmpty());

    // A hospital without a level: the key is absent, not empty.
    const std::optional<HospitalInformation> noLevel =
        HospitalInformation::from(SandboxFixtureData::data("100501", {{"hosId", "1004"}, {"mapType", "1"}}));
    ASSERT_TRUE(noLevel);
    EXPECT_EQ(noLevel->hosLevelName, std::nullopt);

    const std::optional<HospitalInformation> banners =
        HospitalInformation::from(SandboxFixtureData::data("100501", {{"hosId", "1001"}, {"mapType", "2"}}));
    ASSERT_TRUE(banners);
    ASSERT_EQ(banners->list.size(), 1);
    EXPECT_TRUE(banners->list.first().attachmentPath.endsWith(QStringLiteral("/banner-booking.svg")));
    EXPECT_TRUE(banners->orderProtocl.startsWith(QStringLiteral("<h4>预约挂号协议</h4><br><p>")))
        << "the notice's CR LF line ends are the breaks it shows";
}

TEST(HospitalInformationTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    HospitalInformation every;
    every.hosName = QStringLiteral("一院");
    every.hosLevelName = QStringLiteral("三甲");
    every.hosAddr = QStringLiteral("解放路");
    every.hosUrl = QStringLiteral("https://h.example");
    every.takeAddr = QStringLiteral("大厅");
    every.hosTel = QStringLiteral("0571");
    every.hosIntro = QStringLiteral("简介");
    every.hosPhoto = QStringLiteral("https://h.example/p.png");
    every.longitude = QStringLiteral("120.1");
    every.latitude = QStringLiteral("30.2");
    every.list = {banner("https://h.example/b.png", "https://h.example/")};
    every.orderProtocl = QStringLiteral("<p>须知</p>");

    HospitalInformation numbers;
    numbers.hosName = QStringLiteral("12");
    numbers.hosLevelName = QStringLiteral("3");
    numbers.hosTel = QStringLiteral("13800138000");
    // The longitude keeps all 17 significant digits of 120.16234567890123 rather than a rounded
    // form.
    numbers.longitude = QStringLiteral("120.16234567890123");
    numbers.latitude = QStringLiteral("30");

    // Both an empty and a null level are expected as a present level with no text. Only an absent
    // key leaves the level unset.
    HospitalInformation emptyLevel;
    emptyLevel.hosLevelName = QString();

    HospitalInformation nullLevel;
    nullLevel.hosLevelName = QString();

    // From the banner cases, {"attachmentPath":1} becomes path "1" with an empty href and {}
    // becomes an empty banner. "x" and 2 drop out, which leaves two entries.
    HospitalInformation kept;
    kept.list = {banner("1", ""), banner("", "")};

    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<HospitalInformation> read;
    };
    // A "list" that is an object gives no banners, but a top-level array or text is refused rather
    // than read as empty.
    const Case cases[] = {
        {"every field",
         R"({"hosName":"一院","hosLevelName":"三甲","hosAddr":"解放路","hosUrl":"https://h.example",
             "takeAddr":"大厅","hosTel":"0571","hosIntro":"简介","hosPhoto":"https://h.example/p.png",
             "longitude":"120.1","latitude":"30.2",
             "list":[{"attachmentPath":"https://h.example/b.png","href":"https://h.example/"}],
             "orderProtocl":"<p>须知</p>"})",
         every},
        {"absent fields", "{}", HospitalInformation{}},
        {"no data", "null", HospitalInformation{}},
        {"numbers for texts",
         R"({"hosName":12,"hosLevelName":3,"hosTel":13800138000,"longitude":120.16234567890123,"latitude":30})",
         numbers},
        {"an empty level is a level", R"({"hosLevelName":""})", emptyLevel},
        {"a null level is there too", R"({"hosLevelName":null})", nullLevel},
        {"kinds that are no text or list", R"({"hosName":{"a":1},"hosTel":[1],"hosIntro":true,"list":{"a":1}})",
         HospitalInformation{}},
        {"banner entries that are no object are left out", R"({"list":[{"attachmentPath":1},"x",2,{}]})", kept},
        {"a list", R"([{"hosName":"一院"}])", std::nullopt},
        {"a text", R"("一院")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HospitalInformation::from(ReaderAnswers::json(c.answer)), c.read);
    }
}
