/*
 * Tests how RegistrationRecordRow::from turns a SingleRegistration and a HospitalParameters table
 * into what one row of the records list shows, and what RegistrationRecordRow::orderDetail passes
 * to the detail screen. Each test builds a record with recordAt, overrides the fields under test
 * and walks a table of cases, streaming the inputs on failure. The parameters that are passed in
 * decide the result, not the record's hosId: the type-label test keeps hosId 1001 while it swaps
 * the tables.
 */
#include "registration/models/RegistrationRecordRow.h"

#include <gtest/gtest.h>

namespace {

// Fills the fields every test relies on. orderId GH1 and appointmentNumber 12 are the values
// orderDetail's properties are later checked against. type defaults to 1.
SingleRegistration recordAt(const char *hosId, const char *status, const char *type = "1")
{
    SingleRegistration r;
    r.hosId = QString::fromUtf8(hosId);
    r.orderStatus = QString::fromUtf8(status);
    r.registerType = QString::fromUtf8(type);
    r.orderId = QStringLiteral("GH1");
    r.appointmentNumber = QStringLiteral("12");
    return r;
}

} // namespace

TEST(RegistrationRecordRowTest, EvaluateAreaFollowsTheSwitchAndTheRecord)
{
    // height 160 goes with an evaluate area and 115 without one, which the second check in the
    // loop asserts.
    struct Case
    {
        const char *assessOpen;                     // nullptr: no parameter
        const char *ifEvaluate, *ifAlreadyEvaluate; // nullptr: not in the answer
        int height;
        bool filled;
    };
    // The area shows only when the switch is not 1 and ifEvaluate is 0. filled follows
    // ifAlreadyEvaluate being 1, except that switch 1 reports filled whatever the record holds.
    const Case cases[] = {
        {"1", "0", "0", 115, true},         // the switch hides the area whatever the record says
        {"0", "0", "0", 160, false},        // may be evaluated, not yet: outlined button
        {"0", "0", "1", 160, true},         // evaluated: filled button
        {nullptr, "0", "0", 160, false},    // a missing switch reads 0
        {"0", nullptr, nullptr, 115, true}, // both read "1" when absent
        {"0", "1", "0", 115, false},
    };
    for (const Case &c : cases) {
        const HospitalParameters named =
            c.assessOpen ? HospitalParameters({{"IF_SATISFACTORIFY_ASSESS_OPEN", QString::fromUtf8(c.assessOpen)}})
                         : HospitalParameters();
        // Status 70 and hosId 1001 stay fixed, so only the switch and the two evaluate fields
        // vary.
        SingleRegistration r = recordAt("1001", "70");
        if (c.ifEvaluate)
            r.ifEvaluate = QString::fromUtf8(c.ifEvaluate);
        if (c.ifAlreadyEvaluate)
            r.ifAlreadyEvaluate = QString::fromUtf8(c.ifAlreadyEvaluate);
        const RegistrationRecordRow row = RegistrationRecordRow::from(r, named);
        EXPECT_EQ(row.height(), c.height) << c.assessOpen << c.ifEvaluate;
        EXPECT_EQ(row.hasEvaluateArea(), c.height == 160);
        EXPECT_EQ(row.evaluateFilled(), c.filled) << c.assessOpen << c.ifEvaluate;
    }
}

TEST(RegistrationRecordRowTest, SequenceNumberOnlyForNumberedHospitalsThatDoNotShowItInTheTime)
{
    // sharing is HOS_GH_TIME_SHARING_TYPE, showNumber is IF_SHOW_GH_NUMBER (nullptr leaves it
    // out), number is appointmentNumber, and shown is the row's expected number text.
    struct Case
    {
        const char *sharing, *showNumber, *number;
        const char *shown;
    };
    // The number shows only with sharing 2 and IF_SHOW_GH_NUMBER not 1, and an absent switch
    // counts as not 1. Sharing 1, switch 1 or a missing number each give empty text.
    const Case cases[] = {
        {"2", "0", "12", "12"}, {"2", nullptr, "12", "12"}, {"2", "1", "12", ""},
        {"1", "0", "12", ""},   {"2", "0", nullptr, ""},
    };
    for (const Case &c : cases) {
        QHash<QString, QString> parameters{{"HOS_GH_TIME_SHARING_TYPE", QString::fromUtf8(c.sharing)}};
        if (c.showNumber)
            parameters.insert(QStringLiteral("IF_SHOW_GH_NUMBER"), QString::fromUtf8(c.showNumber));
        SingleRegistration r = recordAt("1001", "0");
        // A null QString stands for the field being absent from the answer.
        r.appointmentNumber = c.number ? QString::fromUtf8(c.number) : QString();
        EXPECT_EQ(RegistrationRecordRow::from(r, HospitalParameters(parameters)).number, QString::fromUtf8(c.shown))
            << c.sharing << " " << (c.showNumber ? c.showNumber : "-");
    }
}

// The number's time shows in the row under the record's own hospital's
// IF_SHOW_GH_NUMBER 1 only, as the sequence number shows under the others.
TEST(RegistrationRecordRowTest, TimeFollowsTheRecordsHospital)
{
    struct Case
    {
        const char *showNumber; // nullptr: no parameter
        const char *time;       // nullptr: not in the answer
        const char *shown;
    };
    // The date 20261215 becomes 2026/12/15, then two spaces and the half-day label for ampm 1. The
    // time follows after one space only when IF_SHOW_GH_NUMBER is 1 and the time is non-empty.
    const Case cases[] = {
        {"1", "10:00-10:30", "2026/12/15  上午 10:00-10:30"},
        {"1", "", "2026/12/15  上午"},
        {"1", nullptr, "2026/12/15  上午"},
        {"0", "10:00-10:30", "2026/12/15  上午"},
        {nullptr, "10:00-10:30", "2026/12/15  上午"},
    };
    for (const Case &c : cases) {
        QHash<QString, QString> parameters;
        if (c.showNumber)
            parameters.insert(QStringLiteral("IF_SHOW_GH_NUMBER"), QString::fromUtf8(c.showNumber));
        SingleRegistration r = recordAt("1002", "0");
        r.appointmentDate = QStringLiteral("20261215");
        r.ampm = QStringLiteral("1");
        r.appointmentTime = c.time ? QString::fromUtf8(c.time) : QString();
        EXPECT_EQ(RegistrationRecordRow::from(r, HospitalParameters(parameters)).time, QString::fromUtf8(c.shown))
            << (c.showNumber ? c.showNumber : "-") << " " << (c.time ? c.time : "-");
    }
}

// hospitals.value of an id that is not listed would give a default HospitalParameters, but every
// case names one of the three.
TEST(RegistrationRecordRowTest, TypeLabelAndStampUnderTheNamedHospital)
{
    // The hospitals a screen may name, each with its own parameters.
    const QHash<QString, HospitalParameters> hospitals{
        {"1001", HospitalParameters({{"HOS_PAYOR", "2"}})},
        {"1002", HospitalParameters({{"PAY_MODE", "2"}})},
        {"1003", HospitalParameters()},
    };
    struct Case
    {
        const char *type, *status, *paramsHos;
        const char *typeText, *stamp;
    };
    // typeText wraps the register type name in brackets, so unknown type 9 gives [] and unknown
    // status 99 gives the unknown stamp. Status 50 stamps differently under 1001 and 1002 although
    // the record stays at 1001.
    const Case cases[] = {
        {"1", "50", "1001", "[预约挂号]", "stat-已预约"}, // HOS_PAYOR 2 turns the registered stamp
        {"1", "50", "1002", "[预约挂号]", "stat-已挂号"},
        {"2", "40", "1002", "[当日挂号]", "stat-已取消"}, // PAY_MODE 2 turns the refunded stamp
        {"3", "40", "1001", "[实时挂号]", "stat-已取消"},
        {"4", "51", "1003", "[预约]", "stat-已预约"},
        {"9", "99", "1003", "[]", "stat-未知"},
    };
    for (const Case &c : cases) {
        const RegistrationRecordRow row = RegistrationRecordRow::from(recordAt("1001", c.status, c.type),
                                                                      hospitals.value(QString::fromUtf8(c.paramsHos)));
        EXPECT_EQ(row.typeText, QString::fromUtf8(c.typeText));
        EXPECT_EQ(row.stamp.picture, QString::fromUtf8(c.stamp)) << c.status << " at " << c.paramsHos;
    }
}

TEST(RegistrationRecordRowTest, OrderDetailTitleAndPaymentFromTheRecordsHospital)
{
    // payor is HOS_PAYOR. title and ifPay are the expected detail title and payment flag.
    struct Case
    {
        const char *payor, *type, *status;
        const char *title;
        bool ifPay;
    };
    // In these rows the title is 预约详情 when HOS_PAYOR is 2 or the type is 4, and 挂号详情 otherwise.
    // ifPay is true only for status 10 under HOS_PAYOR 1.
    const Case cases[] = {
        {"2", "1", "0", "预约详情", false}, {"1", "1", "10", "挂号详情", true},  {"1", "4", "10", "预约详情", true},
        {"1", "1", "0", "挂号详情", false}, {"0", "1", "10", "挂号详情", false},
    };
    for (const Case &c : cases) {
        // The screens make the record's hospital the chosen one before asking.
        const HospitalParameters recordHospital({{"HOS_PAYOR", QString::fromUtf8(c.payor)}});
        SingleRegistration r = recordAt("1002", c.status, c.type);
        // Both parameter arguments get the same table, matching the screens, which first make the
        // record's hospital the chosen one.
        const RegistrationRecordRow::OrderDetail detail =
            RegistrationRecordRow::orderDetail(r, recordHospital, recordHospital);
        EXPECT_EQ(detail.title, QString::fromUtf8(c.title)) << c.payor << c.type << c.status;
        EXPECT_EQ(detail.properties.value("ifPay").toBool(), c.ifPay) << c.payor << c.type << c.status;
        EXPECT_EQ(detail.properties.value("orderId").toString(), QStringLiteral("GH1"));
        EXPECT_EQ(detail.properties.value("hosId").toString(), QStringLiteral("1002"));
        EXPECT_EQ(detail.properties.value("appointmentNumber").toString(), QStringLiteral("12"));
    }
    // With appointmentNumber null, the property is still present, holding an empty string rather
    // than an invalid QVariant.
    SingleRegistration noNumber = recordAt("1002", "0");
    noNumber.appointmentNumber = QString();
    const QVariant number = RegistrationRecordRow::orderDetail(noNumber, HospitalParameters(), HospitalParameters())
                                .properties.value("appointmentNumber");
    EXPECT_TRUE(number.isValid());
    EXPECT_EQ(number.toString(), QString(""));
}
