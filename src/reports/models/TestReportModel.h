#pragma once

#include "reports/models/Report.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Answer of the lab report detail (101004).
class TestReportModel
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString specimen MEMBER specimen)
    Q_PROPERTY(QList<Report> list MEMBER list)
public:
    bool operator==(const TestReportModel &) const = default;

    QString specimen;
    QList<Report> list;
};
