#pragma once

#include <QJsonObject>
#include <QString>

// Arguments the report screens send, for the hospital, person and
// installation the screen names. Without a chosen hospital (the health tab
// reaches the list so) hosId goes empty; every absent value goes empty.
class ReportRequests
{
public:
    ReportRequests(const QString &hosId, const QString &psnId, const QString &realName, const QString &appImei);

    QJsonObject listArgs(const QString &startDate, const QString &endDate, const QString &barCode,
                         const QString &patName, const QString &cardNo) const;
    // 101002 and 101004: one report of the list, asked for by the signed-in name.
    QJsonObject detailArgs(const QString &repId, const QString &actNumber, const QString &barCode,
                           const QString &cardNo) const;
    // 10040401: the hospital's note of one kind.
    QJsonObject noteArgs(const QString &typeFlag) const;

private:
    QString m_hosId;
    QString m_psnId;
    QString m_realName;
    QString m_appImei;
};
