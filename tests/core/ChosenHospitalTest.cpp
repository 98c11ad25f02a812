/*
 * Checks ChosenHospital, which keeps the chosen hospital and department in the user settings.
 * Choosing a hospital leaves the department in place, switchTo drops it, and clear drops only the
 * hospital. isChosen turns true once a hospital id is stored, even a null one, and setDivisionName
 * removes its key only when given a null string.
 */
#include "core/ChosenHospital.h"
#include "platform/foundation/UserSettings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(ChosenHospitalTest, ChoosingAHospitalKeepsTheDepartment)
{
    TestEnvironment env;
    EXPECT_FALSE(ChosenHospital::isChosen());
    EXPECT_FALSE(ChosenHospital::hasDepartment());
    // The department is set before the hospital to show that choose does not overwrite it.
    ChosenHospital::chooseDepartment(QStringLiteral("D7"), QStringLiteral("儿科"));
    ChosenHospital::choose(QStringLiteral("1001"), QStringLiteral("示范医院"));
    EXPECT_TRUE(ChosenHospital::isChosen());
    EXPECT_TRUE(ChosenHospital::hasDepartment());
    EXPECT_EQ(ChosenHospital::hosId(), QStringLiteral("1001"));
    EXPECT_EQ(ChosenHospital::hosName(), QStringLiteral("示范医院"));
    EXPECT_EQ(ChosenHospital::deptId(), QStringLiteral("D7"));
    EXPECT_EQ(ChosenHospital::deptName(), QStringLiteral("儿科"));

    // setHosId changes only the id; the stored name stays.
    ChosenHospital::setHosId(QStringLiteral("1002"));
    EXPECT_EQ(ChosenHospital::hosId(), QStringLiteral("1002"));
    EXPECT_EQ(ChosenHospital::hosName(), QStringLiteral("示范医院"));

    // clear removes the hospital id and name but keeps the department id.
    ChosenHospital::clear();
    EXPECT_FALSE(ChosenHospital::isChosen());
    EXPECT_TRUE(ChosenHospital::hosName().isNull());
    EXPECT_EQ(ChosenHospital::deptId(), QStringLiteral("D7"));

    // setHosId with a null string still leaves a stored key, so isChosen reports true again.
    ChosenHospital::setHosId(QString());
    EXPECT_TRUE(ChosenHospital::isChosen());
}

TEST(ChosenHospitalTest, SwitchingHospitalAsksForTheDepartmentAgain)
{
    TestEnvironment env;
    ChosenHospital::choose(QStringLiteral("1001"), QStringLiteral("示范医院"));
    ChosenHospital::chooseDepartment(QStringLiteral("D7"), QStringLiteral("儿科"));
    // Unlike choose, switchTo removes the stored department id, and deptName then falls back to a
    // fixed prompt text instead of null.
    ChosenHospital::switchTo(QStringLiteral("1002"), QStringLiteral("第二医院"));
    EXPECT_EQ(ChosenHospital::hosId(), QStringLiteral("1002"));
    EXPECT_EQ(ChosenHospital::hosName(), QStringLiteral("第二医院"));
    EXPECT_TRUE(ChosenHospital::deptId().isNull());
    EXPECT_FALSE(ChosenHospital::hasDepartment());
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("selectDeptId")));
    EXPECT_EQ(ChosenHospital::deptName(), QStringLiteral("请选择科室"));

    // clearDepartment removes the name key as well and keeps the hospital.
    ChosenHospital::clearDepartment();
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("selectDeptName")));
    EXPECT_EQ(ChosenHospital::hosId(), QStringLiteral("1002"));
}

TEST(ChosenHospitalTest, ANullDivisionNameRemovesTheStoredOne)
{
    TestEnvironment env;
    EXPECT_TRUE(ChosenHospital::divisionName().isNull());
    ChosenHospital::setDivisionName(QStringLiteral("示范市"));
    EXPECT_EQ(ChosenHospital::divisionName(), QStringLiteral("示范市"));
    // An empty name is stored as such; only a null QString removes the key.
    ChosenHospital::setDivisionName(QStringLiteral(""));
    EXPECT_TRUE(UserSettings::standard().contains(QStringLiteral("divisionName")));
    ChosenHospital::setDivisionName(QString());
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("divisionName")));
}
