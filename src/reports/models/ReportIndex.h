#pragma once

#include <QMetaType>
#include <QString>

// One result row of a lab report.
class ReportIndex
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString flag MEMBER flag)
    Q_PROPERTY(QString itemName MEMBER itemName)
    Q_PROPERTY(QString itemUnits MEMBER itemUnits)
    Q_PROPERTY(QString itemVal MEMBER itemVal)
    Q_PROPERTY(QString normalVal MEMBER normalVal)
public:
    bool operator==(const ReportIndex &) const = default;

    QString flag;
    QString itemName;
    QString itemUnits;
    QString itemVal;
    QString normalVal;
};
