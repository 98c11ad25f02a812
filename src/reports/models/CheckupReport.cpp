/*
 * Checks a report answer against the report asked and reads it into a CheckupReport. The basic
 * indicators come from cList, the examination projects and their items from aList, and the lab
 * projects and their rows from bList, followed by the conclusion and the advice. Each value is
 * read through ServiceValue::text, except the two long findings, which go through
 * ServiceValue::content; lists come through ServiceRows::objects.
 */
#include "reports/models/CheckupReport.h"

#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <QJsonObject>

namespace {

// Reads one key of an object as text, which keeps the many reads below short.
QString text(const QJsonObject &object, QStringView key)
{
    return ServiceValue::text(object.value(key));
}

} // namespace

std::optional<CheckupReport> CheckupReport::from(const QJsonValue &answer, const AskedRecord &asked)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    // The reportId sits beside the report, not inside it, and it must name the report asked.
    if (!object || !asked.isNamedBy(object->value(u"reportId")))
        return std::nullopt;
    // Without its report (one the service no longer has) the answer says nothing of it.
    const QJsonObject report = object->value(u"report").toObject();
    if (report.isEmpty())
        return std::nullopt;
    CheckupReport out;
    // A missing or non-object cList becomes an empty object through toObject, so each indicator is
    // then read from nothing.
    const QJsonObject c = report.value(u"cList").toObject();
    out.cList = Indicators{text(c, u"height"), text(c, u"weight"),  text(c, u"SBP"),
                           text(c, u"DBP"),    text(c, u"summary"), text(c, u"doctor")};
    for (const QJsonObject &project : ServiceRows::objects(report.value(u"aList"))) {
        ExamProject exam{text(project, u"projectName"), {}, text(project, u"summary"), text(project, u"doctor")};
        for (const QJsonObject &item : ServiceRows::objects(project.value(u"itemList")))
            exam.itemList << ExamItem{text(item, u"item"), text(item, u"result")};
        out.aList << exam;
    }
    for (const QJsonObject &project : ServiceRows::objects(report.value(u"bList"))) {
        LabProject lab{text(project, u"projectName"), {}, text(project, u"doctor")};
        for (const QJsonObject &row : ServiceRows::objects(project.value(u"list"))) {
            ReportIndex index;
            index.itemName = text(row, u"itemName");
            index.itemVal = text(row, u"itemVal");
            index.normalVal = text(row, u"normalVal");
            index.itemUnits = text(row, u"itemUnits");
            index.flag = text(row, u"flag");
            lab.list << index;
        }
        out.bList << lab;
    }
    // The report's findings, at any length.
    out.conclusion = ServiceValue::content(report.value(u"conclusion"));
    out.suggest = ServiceValue::content(report.value(u"suggest"));
    return out;
}
