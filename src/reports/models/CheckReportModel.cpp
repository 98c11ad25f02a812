#include "reports/models/CheckReportModel.h"

QString CheckReportModel::handleTimeFormat(const QString &text)
{
    if (text.size() < 8)
        return QStringLiteral("未知");
    return text.left(4) + u'/' + text.mid(4, 2) + u'/' + text.mid(6, 2);
}
