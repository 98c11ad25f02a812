/*
 * Unit tests for the guide's pure rules, with no widgets involved. Each introduction or floor test
 * builds a JSON answer, parses it with HospitalInformation::from or HospitalFloors::from, wraps
 * the result in HospitalIntroduction or FloorGuide, and compares the shown texts. The
 * DoubleTapZoom tests check the scale step and the zoom rectangle directly.
 */
#include "hospitals/DoubleTapZoom.h"
#include "hospitals/models/FloorGuide.h"
#include "hospitals/models/HospitalIntroduction.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The introduction of an answer as the guide reads it.
HospitalIntroduction introductionOf(const QJsonObject &answer)
{
    // Every answer given in these tests is expected to parse; value() is read without checking.
    return HospitalIntroduction(HospitalInformation::from(answer).value());
}

struct IntroCase
{
    const char *hosIntro;
    const char *shown;
};

TEST(HospitalIntroductionTest, IntroductionReplacesOnlyItsFourEntities)
{
    // Only &ldquo;, &rdquo;, &mdash; and lowercase <br> are replaced. &amp;, &nbsp;, <BR> and
    // <br/> stay as written. "&amp;mdash;" staying whole shows there is no second decoding pass.
    // The prefix appears even when the text is empty.
    const IntroCase cases[] = {
        {"&ldquo;三甲&rdquo;医院", "简介：“三甲”医院"}, {"内科&mdash;外科", "简介：内科—外科"},
        {"一行<br>二行", "简介：一行\n二行"},           {"&amp; &nbsp; <BR> <br/>", "简介：&amp; &nbsp; <BR> <br/>"},
        {"&amp;mdash;", "简介：&amp;mdash;"},           {"", "简介："},
    };
    for (const IntroCase &c : cases) {
        const HospitalIntroduction intro = introductionOf(QJsonObject{{"hosIntro", QString::fromUtf8(c.hosIntro)}});
        EXPECT_EQ(intro.introductionText(), QString::fromUtf8(c.shown)) << c.hosIntro;
    }
}

TEST(HospitalIntroductionTest, LevelSaysNoneOnlyWhenTheKeyIsAbsent)
{
    // An absent key and an empty string differ: absent gives "暂无", while empty gives the bare
    // prefix.
    EXPECT_EQ(introductionOf(QJsonObject{}).levelText(), QStringLiteral("等级:暂无"));
    EXPECT_EQ(introductionOf(QJsonObject{{"hosLevelName", ""}}).levelText(), QStringLiteral("等级:"));
    EXPECT_EQ(introductionOf(QJsonObject{{"hosLevelName", "三级甲等"}}).levelText(), QStringLiteral("等级:三级甲等"));
}

TEST(HospitalIntroductionTest, LinesKeepTheirPrefixesAndPositionsKeepTheirDigits)
{
    // The longitude is sent as a number and the latitude as a string, and both come back as text.
    // Keys that are absent give empty strings rather than placeholders.
    const HospitalIntroduction intro = introductionOf(QJsonObject{
        {"hosAddr", "解放路 1 号"}, {"takeAddr", "一楼大厅"}, {"longitude", 120.1623456789}, {"latitude", "30.2783"}});
    EXPECT_EQ(intro.addressText(), QStringLiteral("地址:解放路 1 号"));
    EXPECT_EQ(intro.takeAddressText(), QStringLiteral("取号地点：一楼大厅"));
    EXPECT_EQ(intro.longitude(), QStringLiteral("120.1623456789"));
    EXPECT_EQ(intro.latitude(), QStringLiteral("30.2783"));
    EXPECT_EQ(intro.name(), QString());
    EXPECT_EQ(intro.webAddress(), QString());
}

// A phone or a position sent as a JSON number keeps every digit it was sent with.
TEST(HospitalIntroductionTest, NumbersKeepEveryDigit)
{
    // 13800138000 is larger than a 32-bit int, and the longitude carries 17 significant digits.
    // The whole number 30 comes back with no decimal point.
    const HospitalIntroduction intro = introductionOf(
        QJsonObject{{"hosTel", qint64(13800138000)}, {"longitude", 120.16234567890123}, {"latitude", 30}});
    EXPECT_EQ(intro.phone(), QStringLiteral("13800138000"));
    EXPECT_EQ(intro.longitude(), QStringLiteral("120.16234567890123"));
    EXPECT_EQ(intro.latitude(), QStringLiteral("30"));
}

// The guide's floors of an answer.
FloorGuide guideOf(const QJsonObject &answer)
{
    return FloorGuide::fromFloors(HospitalFloors::from(answer).value());
}

QJsonObject floorEntry(const char *number, const char *url, const char *layer = "")
{
    // The floor info is built from the floor number so each entry's info can be told apart; the
    // layer defaults to empty.
    return QJsonObject{{"floorNum", number},
                       {"floorUrl", url},
                       {"floorInfo", QString::fromUtf8(number) + "说明"},
                       {"layerInfo", QString::fromUtf8(layer)}};
}

struct FloorCase
{
    const char *name;
    QJsonObject answer;
    QString plan;
    QStringList titles;
};

TEST(FloorGuideTest, ThePlanIsTheFirstEntrysPictureAndFloorZeroIsNeverListed)
{
    // The plan is the first entry's picture whether or not that entry is floor "0". Every "0"
    // entry is dropped from the titles, including a later one. A floor with an empty picture is
    // still listed. A null list behaves like an empty one.
    const FloorCase cases[] = {
        {"first entry is floor 0",
         QJsonObject{{"floorList", QJsonArray{floorEntry("0", "http://h/plan.png"), floorEntry("1F", "http://h/1.png"),
                                              floorEntry("0", "http://h/x.png"), floorEntry("2F", "")}}},
         "http://h/plan.png",
         {"1F", "2F"}},
        {"first entry is a floor",
         QJsonObject{
             {"floorList", QJsonArray{floorEntry("1F", "http://h/plan.png"), floorEntry("2F", "http://h/2.png")}}},
         "http://h/plan.png",
         {"1F", "2F"}},
        {"empty list", QJsonObject{{"floorList", QJsonArray{}}}, "", {}},
        {"a null list", QJsonObject{{"floorList", QJsonValue()}}, "", {}},
    };
    for (const FloorCase &c : cases) {
        const FloorGuide guide = guideOf(c.answer);
        EXPECT_EQ(guide.planAddress(), c.plan) << c.name;
        QStringList titles;
        for (const FloorGuide::Floor &floor : guide.floors())
            titles << floor.title;
        EXPECT_EQ(titles, c.titles) << c.name;
    }
    // The info and layer fields are stored raw; splitting on "@@" happens only in layerText.
    const FloorGuide guide = guideOf(QJsonObject{{"floorList", QJsonArray{floorEntry("1F", "", "挂号@@药房")}}});
    EXPECT_EQ(guide.floors().first().info, QStringLiteral("1F说明"));
    EXPECT_EQ(guide.floors().first().layerInfo, QStringLiteral("挂号@@药房"));
}

TEST(FloorGuideTest, LayerTextPutsEachPartOnItsOwnLine)
{
    EXPECT_EQ(FloorGuide::layerText(QStringLiteral("挂号@@药房")), QStringLiteral("挂号\n药房"));
    // Each "@@" becomes a newline, so "@@@@" yields two newlines around empty parts.
    EXPECT_EQ(FloorGuide::layerText(QStringLiteral("@@@@")), QStringLiteral("\n\n"));
    EXPECT_EQ(FloorGuide::layerText(QString()), QString());
}

TEST(DoubleTapZoomTest, EachDoubleTapDoublesUntilTheLargestScale)
{
    const struct
    {
        double current;
        double next;
    } steps[] = {{1.0, 2.0}, {2.0, 3.0}, {3.0, 3.0}, {1.6, 3.0}, {1.2, 2.4}};
    for (const auto &step : steps)
        EXPECT_DOUBLE_EQ(DoubleTapZoom::nextScale(step.current, 3.0), step.next) << step.current;
}

TEST(DoubleTapZoomTest, TheTargetIsTheViewAtTheNewScaleCentredOnTheTap)
{
    // The rectangle is the view size divided by the scale, centred on the tap. For 375×603 at
    // scale 2 that is 187.5×301.5, offset by half of each side. At scale 3 around the origin it
    // reaches negative coordinates with no clamping, and a zero scale gives a null rectangle.
    EXPECT_EQ(DoubleTapZoom::targetRect(QSizeF(375, 603), QPointF(100, 200), 2.0),
              QRectF(100 - 93.75, 200 - 150.75, 187.5, 301.5));
    EXPECT_EQ(DoubleTapZoom::targetRect(QSizeF(300, 300), QPointF(0, 0), 3.0), QRectF(-50, -50, 100, 100));
    EXPECT_TRUE(DoubleTapZoom::targetRect(QSizeF(300, 300), QPointF(0, 0), 0).isNull());
}

} // namespace
