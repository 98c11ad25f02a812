/*
 * Builds the JSON argument objects for the report list, report detail and hospital note calls. The
 * constructor fixes hospital, person, name and installation once, and each builder adds its own
 * values. Caller texts pass through orEmpty, and every object carries the same system code.
 */
#include "reports/models/ReportRequests.h"

namespace {

const QString kSystemCode = QStringLiteral("5830264");

// Absent values go as empty texts.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace

ReportRequests::ReportRequests(const QString &hosId, const QString &psnId, const QString &realName,
                               const QString &appImei)
    : m_hosId(orEmpty(hosId)), m_psnId(orEmpty(psnId)), m_realName(orEmpty(realName)), m_appImei(orEmpty(appImei))
{ }

QJsonObject ReportRequests::listArgs(const QString &startDate, const QString &endDate, const QString &barCode,
                                     const QString &patName, const QString &cardNo) const
{
    return QJsonObject{{QStringLiteral("sysCode"), kSystemCode},
                       {QStringLiteral("hosId"), m_hosId},
                       {QStringLiteral("psnId"), m_psnId},
                       {QStringLiteral("page"), QStringLiteral("1")},
                       {QStringLiteral("pageSize"), QStringLiteral("1000")},
                       {QStringLiteral("appImei"), m_appImei},
                       {QStringLiteral("startDate"), orEmpty(startDate)},
                       {QStringLiteral("endDate"), orEmpty(endDate)},
                       {QStringLiteral("barCode"), orEmpty(barCode)},
                       {QStringLiteral("patName"), orEmpty(patName)},
                       {QStringLiteral("cardNo"), orEmpty(cardNo)}};
}

// Here patName is the stored name given at construction, while listArgs takes it from the caller.
QJsonObject ReportRequests::detailArgs(const QString &repId, const QString &actNumber, const QString &barCode,
                                       const QString &cardNo) const
{
    return QJsonObject{{QStringLiteral("repId"), orEmpty(repId)},     {QStringLiteral("actNumber"), orEmpty(actNumber)},
                       {QStringLiteral("barCode"), orEmpty(barCode)}, {QStringLiteral("hosId"), m_hosId},
                       {QStringLiteral("appImei"), m_appImei},        {QStringLiteral("sysCode"), kSystemCode},
                       {QStringLiteral("patName"), m_realName},       {QStringLiteral("cardNo"), orEmpty(cardNo)}};
}

// Only four members are sent: typeFlag goes as passed, and neither appImei nor the name is
// included.
QJsonObject ReportRequests::noteArgs(const QString &typeFlag) const
{
    return QJsonObject{{QStringLiteral("sysCode"), kSystemCode},
                       {QStringLiteral("hosId"), m_hosId},
                       {QStringLiteral("typeFlag"), typeFlag},
                       {QStringLiteral("psnId"), m_psnId}};
}
