/*
 * Builds the JSON arguments of the report list, report detail and hospital note requests. Each
 * request carries the same system code, the chosen hospital and the device identifier without
 * hyphens, plus the fields of its own. Null texts are sent as empty texts, so every key is always
 * present.
 */
#include "reports/ReportRequests.h"

#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "platform/foundation/DeviceIdentifier.h"

namespace ReportRequests {

namespace {
const QString kSystemCode = QStringLiteral("5830264");

// Absent values go as empty texts.
QString orEmpty(const QString &text)
{
    // Turns a null text into a non-null empty one; any other text is passed on as it is.
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

QJsonObject listArgs(const QString &startDate, const QString &endDate, const QString &barCode, const QString &patName,
                     const QString &cardNo)
{
    auto text = [](const QString &value) { return value.isNull() ? QString(QLatin1String("")) : value; };
    return QJsonObject{{QStringLiteral("sysCode"), kSystemCode},
                       {QStringLiteral("hosId"), orEmpty(ChosenHospital::hosId())},
                       {QStringLiteral("psnId"), orEmpty(Session::psnId())},
                       {QStringLiteral("page"), QStringLiteral("1")},
                       {QStringLiteral("pageSize"), QStringLiteral("1000")},
                       {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()},
                       {QStringLiteral("startDate"), text(startDate)},
                       {QStringLiteral("endDate"), text(endDate)},
                       {QStringLiteral("barCode"), text(barCode)},
                       {QStringLiteral("patName"), text(patName)},
                       {QStringLiteral("cardNo"), text(cardNo)}};
}

QJsonObject detailArgs(const QString &repId, const QString &actNumber, const QString &barCode, const QString &cardNo)
{
    auto text = [](const QString &value) { return value.isNull() ? QString(QLatin1String("")) : value; };
    // The patient name comes from the session's real name and not from an argument, unlike
    // listArgs.
    return QJsonObject{{QStringLiteral("repId"), text(repId)},
                       {QStringLiteral("actNumber"), text(actNumber)},
                       {QStringLiteral("barCode"), text(barCode)},
                       {QStringLiteral("hosId"), orEmpty(ChosenHospital::hosId())},
                       {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()},
                       {QStringLiteral("sysCode"), kSystemCode},
                       {QStringLiteral("patName"), orEmpty(Session::realName())},
                       {QStringLiteral("cardNo"), text(cardNo)}};
}

QJsonObject noteArgs(const QString &typeFlag)
{
    return QJsonObject{{QStringLiteral("sysCode"), kSystemCode},
                       {QStringLiteral("hosId"), orEmpty(ChosenHospital::hosId())},
                       {QStringLiteral("typeFlag"), typeFlag},
                       {QStringLiteral("psnId"), orEmpty(Session::psnId())}};
}

} // namespace ReportRequests
