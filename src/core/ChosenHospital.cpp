/*
 * Wraps the stored settings keys for the chosen hospital, its department and the region name.
 * Reads go through stringWithKey, and the is/has checks test only whether a key exists. Writes
 * that touch two or three keys go through saveWithDic in one call, and paired removals use
 * removeValueWithArray.
 */
#include "core/ChosenHospital.h"

#include "core/UserDefaultsUtils.h"

#include <QJsonObject>

namespace {
const QString kSelectHosId = QStringLiteral("selectHosId");
const QString kSelectHosName = QStringLiteral("selectHosName");
const QString kSelectDeptId = QStringLiteral("selectDeptId");
const QString kSelectDeptName = QStringLiteral("selectDeptName");
const QString kDivisionName = QStringLiteral("divisionName");
} // namespace

QString ChosenHospital::hosId()
{
    return UserDefaultsUtils::stringWithKey(kSelectHosId);
}
QString ChosenHospital::hosName()
{
    return UserDefaultsUtils::stringWithKey(kSelectHosName);
}
QString ChosenHospital::deptId()
{
    return UserDefaultsUtils::stringWithKey(kSelectDeptId);
}
QString ChosenHospital::deptName()
{
    return UserDefaultsUtils::stringWithKey(kSelectDeptName);
}

bool ChosenHospital::isChosen()
{
    return !UserDefaultsUtils::valueWithKey(kSelectHosId).isUndefined();
}

void ChosenHospital::choose(const QString &hosId, const QString &hosName)
{
    // Leaves deptId and deptName untouched, unlike switchTo.
    UserDefaultsUtils::saveWithDic(QJsonObject{{kSelectHosId, hosId}, {kSelectHosName, hosName}});
}

void ChosenHospital::switchTo(const QString &hosId, const QString &hosName)
{
    // The department name becomes the prompt text and the id is removed, so hasDepartment turns
    // false until a department is chosen.
    UserDefaultsUtils::saveWithDic(
        QJsonObject{{kSelectHosName, hosName}, {kSelectHosId, hosId}, {kSelectDeptName, QStringLiteral("请选择科室")}});
    UserDefaultsUtils::removeValueWithKey(kSelectDeptId);
}

void ChosenHospital::setHosId(const QString &hosId)
{
    UserDefaultsUtils::saveValue(hosId, kSelectHosId);
}

void ChosenHospital::clear()
{
    // The department keys stay; clearDepartment drops them.
    UserDefaultsUtils::removeValueWithArray({kSelectHosId, kSelectHosName});
}

bool ChosenHospital::hasDepartment()
{
    // Tests presence only, so chooseDepartment with an empty id still counts as chosen.
    return !UserDefaultsUtils::valueWithKey(kSelectDeptId).isUndefined();
}

void ChosenHospital::chooseDepartment(const QString &deptId, const QString &deptName)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{kSelectDeptId, deptId}, {kSelectDeptName, deptName}});
}

void ChosenHospital::setDeptName(const QString &deptName)
{
    UserDefaultsUtils::saveValue(deptName, kSelectDeptName);
}

void ChosenHospital::clearDepartment()
{
    UserDefaultsUtils::removeValueWithArray({kSelectDeptId, kSelectDeptName});
}

QString ChosenHospital::divisionName()
{
    return UserDefaultsUtils::stringWithKey(kDivisionName);
}

void ChosenHospital::setDivisionName(const QString &name)
{
    // Only a null text removes the key; an empty but non-null text is stored as empty.
    if (name.isNull())
        UserDefaultsUtils::removeValueWithKey(kDivisionName);
    else
        UserDefaultsUtils::saveValue(name, kDivisionName);
}
