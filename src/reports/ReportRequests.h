#pragma once

#include <QJsonObject>
#include <QString>

// Arguments the report screens send. Without a chosen hospital (the health
// tab reaches the list so) hosId goes empty.
namespace ReportRequests {

QJsonObject listArgs(const QString &startDate, const QString &endDate, const QString &barCode, const QString &patName,
                     const QString &cardNo);
// 101002 and 101004: one report of the list, asked for by the signed-in name.
QJsonObject detailArgs(const QString &repId, const QString &actNumber, const QString &barCode, const QString &cardNo);
// 10040401: the hospital's note of one kind.
QJsonObject noteArgs(const QString &typeFlag);

} // namespace ReportRequests
