/*
 * Checks how RegistrationRecordRow turns one SingleRegistration into what a record row shows, and
 * what orderDetail hands the detail screen. Each case writes hospital parameters as a
 * "HosConfigure" table through setParameters, builds a record with record(), then reads the row
 * from RegistrationRecordRow::from or the detail from orderDetail. The cases show that from reads
 * the parameters of the hospital id passed to it, not the record's own hosId. orderDetail reads
 * those of the hospital saved as "selectHosId".
 */
#include "core/UserDefaultsUtils.h"
#include "registration/RegistrationRecordRow.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// One row of the hospital parameter table: the hospital it belongs to, the parameter code and its
// value as text.
struct Param
{
    const char *hosId, *code, *value;
};

// Writes all the given rows as one JSON array under "HosConfigure", so a case needing two
// parameters passes both in one call.
void setParameters(std::initializer_list<Param> rows)
{
    QJsonArray table;
    for (const Param &row : rows)
        table.append(QJsonObject{{"hosId", row.hosId}, {"paramCode", row.code}, {"paramValue", row.value}});
    UserDefaultsUtils::saveValue(table, QStringLiteral("HosConfigure"));
}

// The order id "GH1" and appointment number "12" are fixed because the order-detail test expects
// them back; the type defaults to "1".
SingleRegistration record(const char *hosId, const char *status, const char *type = "1")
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
    struct Case
    {
        const char *assessOpen;                     // nullptr: no parameter
        const char *ifEvaluate, *ifAlreadyEvaluate; // nullptr: not in the answer
        int height;
        bool filled;
    };
    // Height 160 means the row has the evaluate area and 115 that it has none. In these cases the
    // area shows only when the switch is not "1" and ifEvaluate reads "0". For example, in the
    // last case the switch is "0", ifEvaluate is "1" and ifAlreadyEvaluate is "0", which gives 115
    // and an outlined button.
    const Case cases[] = {
        {"1", "0", "0", 115, true},         // the switch hides the area whatever the record says
        {"0", "0", "0", 160, false},        // may be evaluated, not yet: outlined button
        {"0", "0", "1", 160, true},         // evaluated: filled button
        {nullptr, "0", "0", 160, false},    // a missing switch reads 0
        {"0", nullptr, nullptr, 115, true}, // both read "1" when absent
        {"0", "1", "0", 115, false},
    };
    for (const Case &c : cases) {
        TestEnvironment env;
        if (c.assessOpen)
            setParameters({{"1001", "IF_SATISFACTORIFY_ASSESS_OPEN", c.assessOpen}});
        // Every case uses status "70", so only the switch and the two evaluate fields vary.
        SingleRegistration r = record("1001", "70");
        if (c.ifEvaluate)
            r.ifEvaluate = QString::fromUtf8(c.ifEvaluate);
        if (c.ifAlreadyEvaluate)
            r.ifAlreadyEvaluate = QString::fromUtf8(c.ifAlreadyEvaluate);
        // The second argument names the hospital whose parameters are read; here it matches the
        // record's own.
        const RegistrationRecordRow row = RegistrationRecordRow::from(r, QStringLiteral("1001"));
        EXPECT_EQ(row.height(), c.height) << c.assessOpen << c.ifEvaluate;
        EXPECT_EQ(row.hasEvaluateArea(), c.height == 160);
        EXPECT_EQ(row.evaluateFilled(), c.filled) << c.assessOpen << c.ifEvaluate;
    }
}

TEST(RegistrationRecordRowTest, SequenceNumberOnlyForNumberedHospitalsThatDoNotShowItInTheTime)
{
    struct Case
    {
        const char *sharing, *showNumber, *number;
        const char *shown;
    };
    // A number shows only when the time-sharing type is "2", IF_SHOW_GH_NUMBER is absent or "0",
    // and the record has a number. A switch of "1", a sharing type of "1" or a missing number each
    // give an empty string.
    const Case cases[] = {
        {"2", "0", "12", "12"}, {"2", nullptr, "12", "12"}, {"2", "1", "12", ""},
        {"1", "0", "12", ""},   {"2", "0", nullptr, ""},
    };
    for (const Case &c : cases) {
        TestEnvironment env;
        // Leaving IF_SHOW_GH_NUMBER out of the table checks how an absent switch reads.
        if (c.showNumber)
            setParameters(
                {{"1001", "HOS_GH_TIME_SHARING_TYPE", c.sharing}, {"1001", "IF_SHOW_GH_NUMBER", c.showNumber}});
        else
            setParameters({{"1001", "HOS_GH_TIME_SHARING_TYPE", c.sharing}});
        SingleRegistration r = record("1001", "0");
        r.appointmentNumber = c.number ? QString::fromUtf8(c.number) : QString();
        EXPECT_EQ(RegistrationRecordRow::from(r, QStringLiteral("1001")).number, QString::fromUtf8(c.shown))
            << c.sharing << " " << (c.showNumber ? c.showNumber : "-");
    }
}

TEST(RegistrationRecordRowTest, TypeLabelAndStampUnderTheNamedHospital)
{
    // One environment serves all cases, since the parameters do not change between them.
    TestEnvironment env;
    setParameters({{"1001", "HOS_PAYOR", "2"}, {"1002", "PAY_MODE", "2"}});
    struct Case
    {
        const char *type, *status, *paramsHos;
        const char *typeText, *stamp;
    };
    // Each type maps to its bracketed label, and an unknown type gives "[]". Status 50 reads 已挂号
    // at hospital 1002 but 已预约 at 1001, where HOS_PAYOR is "2". An unknown status gives the 未知
    // stamp.
    const Case cases[] = {
        {"1", "50", "1001", "[预约挂号]", "stat-已预约"}, // HOS_PAYOR 2 turns the registered stamp
        {"1", "50", "1002", "[预约挂号]", "stat-已挂号"},
        {"2", "40", "1002", "[当日挂号]", "stat-已取消"}, // PAY_MODE 2 turns the refunded stamp
        {"3", "40", "1001", "[实时挂号]", "stat-已取消"},
        {"4", "51", "1003", "[预约]", "stat-已预约"},
        {"9", "99", "1003", "[]", "stat-未知"},
    };
    for (const Case &c : cases) {
        // The record always belongs to 1001 and only the parameter hospital changes, so 1003,
        // which has no parameters, shows the defaults.
        const RegistrationRecordRow row =
            RegistrationRecordRow::from(record("1001", c.status, c.type), QString::fromUtf8(c.paramsHos));
        EXPECT_EQ(row.typeText, QString::fromUtf8(c.typeText));
        EXPECT_EQ(row.stamp.picture, QString::fromUtf8(c.stamp)) << c.status << " at " << c.paramsHos;
    }
}

TEST(RegistrationRecordRowTest, OrderDetailTitleAndPaymentFromTheRecordsHospital)
{
    struct Case
    {
        const char *payor, *type, *status;
        const char *title;
        bool ifPay;
    };
    // In these cases ifPay is true only for status "10" under HOS_PAYOR "1". The title is 预约详情 for
    // HOS_PAYOR "2" or type "4", and 挂号详情 otherwise.
    const Case cases[] = {
        {"2", "1", "0", "预约详情", false}, {"1", "1", "10", "挂号详情", true},  {"1", "4", "10", "预约详情", true},
        {"1", "1", "0", "挂号详情", false}, {"0", "1", "10", "挂号详情", false},
    };
    for (const Case &c : cases) {
        TestEnvironment env;
        setParameters({{"1002", "HOS_PAYOR", c.payor}});
        // The screens make the record's hospital the chosen one before asking.
        UserDefaultsUtils::saveValue(QStringLiteral("1002"), QStringLiteral("selectHosId"));
        SingleRegistration r = record("1002", c.status, c.type);
        const RegistrationRecordRow::OrderDetail detail = RegistrationRecordRow::orderDetail(r);
        EXPECT_EQ(detail.title, QString::fromUtf8(c.title)) << c.payor << c.type << c.status;
        EXPECT_EQ(detail.properties.value("ifPay").toBool(), c.ifPay) << c.payor << c.type << c.status;
        EXPECT_EQ(detail.properties.value("orderId").toString(), QStringLiteral("GH1"));
        EXPECT_EQ(detail.properties.value("hosId").toString(), QStringLiteral("1002"));
        EXPECT_EQ(detail.properties.value("appointmentNumber").toString(), QStringLiteral("12"));
    }
    // A record without an appointment number still puts the key in the properties, as an empty
    // string rather than an invalid value.
    TestEnvironment env;
    SingleRegistration noNumber = record("1002", "0");
    noNumber.appointmentNumber = QString();
    const QVariant number = RegistrationRecordRow::orderDetail(noNumber).properties.value("appointmentNumber");
    EXPECT_TRUE(number.isValid());
    EXPECT_EQ(number.toString(), QString(""));
}
