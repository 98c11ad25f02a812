/*
 * Checks the sandbox's booking fixtures through FixtureStore. ask answers one funcode and its
 * arguments from the default fixtures folder, and marks a failure when no answer is found;
 * hospitalAndDept builds the hospital argument and an optional department argument. The test walks
 * the department lists of two hospitals and a hospital without departments, then the booking
 * notice. It ends with the doctor lists under four funcodes, for a known department, an empty one
 * and an unknown one.
 */
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QJsonObject ask(const char *funcode, const QJsonObject &args)
{
    FixtureStore store(SandboxSettings::defaultFixturesDir());
    QJsonObject out;
    // EXPECT rather than ASSERT: a missing answer fails the test but returns an empty object,
    // which the caller's value chains read as empty.
    EXPECT_EQ(store.answer(QString::fromLatin1(funcode), args, 0, &out), FixtureStore::Lookup::Found) << funcode;
    return out;
}

QJsonObject hospitalAndDept(const char *hosId, const char *deptId = nullptr)
{
    QJsonObject args{{QStringLiteral("sysCode"), QStringLiteral("1001")},
                     {QStringLiteral("hosId"), QString::fromLatin1(hosId)}};
    if (deptId)
        args.insert(QStringLiteral("deptId"), QString::fromLatin1(deptId));
    return args;
}

} // namespace

// The booking road of the demo: each hospital's departments in two levels,
// and every department's doctors under each registration type.
TEST(BookingFixtures, DepartmentsAndDoctorsFollowHospitalDepartmentAndType)
{
    QSet<QString> allDeptIds;
    for (const char *hosId : {"1001", "1002"}) {
        const QJsonArray groups =
            ask("100505", hospitalAndDept(hosId)).value("data").toObject().value("dataList").toArray();
        ASSERT_GE(groups.size(), 2) << hosId;
        for (const QJsonValue &group : groups) {
            const QJsonArray depts = group.toObject().value("deptlist").toArray();
            ASSERT_FALSE(depts.isEmpty());
            for (const QJsonValue &dept : depts) {
                const QString id = dept.toObject().value("deptId").toString();
                EXPECT_FALSE(dept.toObject().value("deptName").toString().isEmpty());
                // Ids are gathered over both hospitals, so a department id repeated in the second
                // hospital fails here.
                EXPECT_FALSE(allDeptIds.contains(id)) << "department ids are unique across hospitals";
                allDeptIds.insert(id);
            }
        }
    }
    // Hospital 1005 is answered, but with no departments.
    EXPECT_TRUE(ask("100505", hospitalAndDept("1005")).value("data").toObject().value("dataList").toArray().isEmpty());

    const QJsonObject notice = ask("100501", {{QStringLiteral("hosId"), QStringLiteral("1001")},
                                              {QStringLiteral("mapType"), QStringLiteral("2")}});
    EXPECT_TRUE(notice.value("data").toObject().value("orderProtocl").toString().contains(QStringLiteral("\r\n")));

    for (const char *funcode : {"100701", "100703", "100705", "100716"}) {
        const QJsonArray groups =
            ask(funcode, hospitalAndDept("1001", "10011")).value("data").toObject().value("dataList").toArray();
        ASSERT_GE(groups.size(), 2) << funcode;
        QSet<QString> categories;
        for (const QJsonValue &group : groups) {
            categories.insert(group.toObject().value("categorName").toString());
            EXPECT_FALSE(group.toObject().value("schemeList").toArray().isEmpty());
        }
        EXPECT_TRUE(categories.contains(QStringLiteral("专家门诊")) && categories.contains(QStringLiteral("普通门诊")));
        // A department without doctors, and one the service does not know.
        EXPECT_TRUE(ask(funcode, hospitalAndDept("1001", "10033"))
                        .value("data")
                        .toObject()
                        .value("dataList")
                        .toArray()
                        .isEmpty());
        // An unknown department comes back with code 1, while a known one without doctors comes
        // back with an empty list.
        EXPECT_EQ(ask(funcode, hospitalAndDept("1001", "99999")).value("code").toInt(), 1);
    }
}
