#include "reports/models/CheckReportModel.h"

#include "platform/json/AskedRecord.h"
#include "platform/json/JsonModelMapper.h"

std::optional<CheckReportModel> CheckReportModel::from(const QJsonValue &answer, const AskedRecord &asked)
{
    // A report of another id, or of none, is not the one the patient opened.
    if (!answer.isObject() || !asked.isNamedBy(answer.toObject().value(u"repId")))
        return std::nullopt;
    return JsonModelMapper::fromJson<CheckReportModel>(answer);
}

QString CheckReportModel::handleTimeFormat(const QString &text)
{
    if (text.size() < 8)
        return QStringLiteral("未知");
    return text.left(4) + u'/' + text.mid(4, 2) + u'/' + text.mid(6, 2);
}
