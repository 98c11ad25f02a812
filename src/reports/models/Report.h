/*
 * Holds one lab report as a Qt gadget, so its three fields can be reached by name through the
 * meta-object system; two reports compare equal when all their fields do.
 */
#pragma once

#include "reports/models/ReportIndex.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One lab report with its result rows.
class Report
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString itemNo MEMBER itemNo)
    Q_PROPERTY(QString repName MEMBER repName)
    Q_PROPERTY(QList<ReportIndex> list MEMBER list)
public:
    bool operator==(const Report &) const = default;

    QString itemNo;
    QString repName;
    QList<ReportIndex> list;
};
