#pragma once

#include "reports/models/Report.h"

#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

struct AskedRecord;

// Answer of the lab report detail (101004).
class TestReportModel
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString specimen MEMBER specimen)
    Q_PROPERTY(QList<Report> list MEMBER list)
public:
    bool operator==(const TestReportModel &) const = default;

    // The report asked, as its answer (101004) sends it: an answer without a
    // report of results is none, as is one that is no object or that the
    // model refuses. The answer names no report: its specimen and its first
    // report's name must be the ones its row showed (asked's "specimen" and
    // "repName"), else it is another report.
    static std::optional<TestReportModel> from(const QJsonValue &answer, const AskedRecord &asked);

    QString specimen;
    QList<Report> list;
};
