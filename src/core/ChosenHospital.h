#pragma once

#include <QString>

// The hospital and department the user chose, and the region the hospitals
// are chosen from, as the stored settings keep them. Their keys live here only. An absent value reads as a null text.
class ChosenHospital
{
public:
    static QString hosId();
    static QString hosName();
    static QString deptId();
    static QString deptName();
    // A hospital id is stored, even an empty one.
    static bool isChosen();

    // The hospital and its name in one write; the department stays.
    static void choose(const QString &hosId, const QString &hosName);
    // Another hospital from the hospital list: its department is still to be
    // chosen, so the department name asks for one and the id goes.
    static void switchTo(const QString &hosId, const QString &hosName);
    // Only the id: the name shown stays as it was.
    static void setHosId(const QString &hosId);
    // No hospital chosen: id and name go.
    static void clear();

    // A department id is stored, even an empty one.
    static bool hasDepartment();
    static void chooseDepartment(const QString &deptId, const QString &deptName);
    static void setDeptName(const QString &deptName);
    static void clearDepartment();

    // The region the hospital list covers, as the service names it; a null
    // name removes it.
    static QString divisionName();
    static void setDivisionName(const QString &name);
};
