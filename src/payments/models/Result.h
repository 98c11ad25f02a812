/*
 * Holds one inpatient expense sheet, mapped from the service's JSON through its Qt properties.
 * Every property except costList is listed as optional, so costList is the one field the mapper
 * requires.
 */
#pragma once

#include "payments/models/Costlist.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One inpatient expense sheet; a sheet without costList is refused.
class Result
{
    // Q_GADGET gives property metadata without QObject, so the sheet stays a copyable value type.
    Q_GADGET
    Q_CLASSINFO(
        "optional",
        "totalCost,hosName,deptName,hospitalDate,queryDate,costTypeName,prepaidPayment,balance,deptId,costTypeCode")
    Q_PROPERTY(QString totalCost MEMBER totalCost)
    Q_PROPERTY(QList<Costlist> costList MEMBER costList)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString hospitalDate MEMBER hospitalDate)
    Q_PROPERTY(QString queryDate MEMBER queryDate)
    Q_PROPERTY(QString costTypeName MEMBER costTypeName)
    Q_PROPERTY(QString prepaidPayment MEMBER prepaidPayment)
    Q_PROPERTY(QString balance MEMBER balance)
    Q_PROPERTY(QString deptId MEMBER deptId)
    Q_PROPERTY(QString costTypeCode MEMBER costTypeCode)
public:
    // The defaulted comparison checks every field in declaration order, including each nested
    // Costlist entry.
    bool operator==(const Result &) const = default;

    QString totalCost;
    QList<Costlist> costList;
    QString hosName;
    QString deptName;
    QString hospitalDate;
    QString queryDate;
    QString costTypeName;
    QString prepaidPayment;
    QString balance;
    QString deptId;
    QString costTypeCode;
};
