/*
 * Checks the check-in rules: how a leading number is read from text, how a registration's hospital
 * point and the hospital parameters' radius are taken, and which distances count as inside the
 * radius.
 */
#include "registration/CheckInRules.h"

#include <gtest/gtest.h>

TEST(CheckInRulesTest, NumbersAsThePlatformReadsThem)
{
    // Each pair is input text and the number expected. Reading stops where the number can't go on,
    // so " 499.9m" gives 499.9. Text starting with a letter, such as "m500" or "abc", gives 0, and
    // so does empty text.
    const QList<QPair<const char *, double>> cases{{"500", 500.0}, {" 499.9m", 499.9}, {"-12.5", -12.5},
                                                   {".5", 0.5},    {"1e3", 1000.0},    {"", 0.0},
                                                   {"abc", 0.0},   {"m500", 0.0},      {"+30", 30.0}};
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(CheckInRules::leadingNumber(QString::fromUtf8(text)), value) << text;
}

TEST(CheckInRulesTest, HospitalPointRadiusAndItsEdge)
{
    SingleRegist visit;
    visit.hosGisLat = QStringLiteral("30.2745");
    visit.hosGisLng = QStringLiteral("120.1556");
    const GeoCoordinate point = CheckInRules::hospitalPoint(visit);
    // Read as 32-bit numbers.
    EXPECT_DOUBLE_EQ(point.latitude(), double(30.2745f));
    EXPECT_DOUBLE_EQ(point.longitude(), double(120.1556f));
    // A registration with no coordinates gives the point (0, 0).
    EXPECT_EQ(CheckInRules::hospitalPoint(SingleRegist{}), GeoCoordinate(0.0, 0.0));

    EXPECT_DOUBLE_EQ(CheckInRules::radius(HospitalParameters({{"OUTPATIENT_REPORT_DISTANCE", "500"}})), 500.0);
    EXPECT_DOUBLE_EQ(CheckInRules::radius(HospitalParameters({{"OUTPATIENT_REPORT_DISTANCE", " 499.9m"}})), 499.9);
    // A parameter table without OUTPATIENT_REPORT_DISTANCE gives radius 0, the same as no table at
    // all.
    EXPECT_DOUBLE_EQ(CheckInRules::radius(HospitalParameters({{"IF_COLLECT", "1"}})), 0.0) << "no radius given";
    EXPECT_DOUBLE_EQ(CheckInRules::radius(HospitalParameters()), 0.0) << "no table";

    struct Case
    {
        double distance, radius;
        bool within;
    };
    // The edge counts as inside: 500 against 500 is within, but 500.1 is not. With radius 0, only
    // distance 0 is within. A distance of -1 is outside even a 500 radius.
    for (const Case &c : {Case{499.9, 500, true}, Case{500, 500, true}, Case{500.1, 500, false}, Case{0, 0, true},
                          Case{0.01, 0, false}, Case{-1, 500, false}})
        EXPECT_EQ(CheckInRules::withinRadius(c.distance, c.radius), c.within) << c.distance << " " << c.radius;
}
