#include "payments/models/RemindersModel.h"

#include "models/MoneyText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/JsonModelMapper.h"

#include <QDateTime>

namespace {

QString withUnit(const QString &amount)
{
    const std::optional<QString> written = MoneyText::amount(amount);
    return written ? *written + QStringLiteral("元") : QString();
}

QDateTime serviceTime(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

} // namespace

std::optional<RemindersModel> RemindersModel::from(const QJsonValue &answer, const AskedRecord &asked)
{
    // The notice is the sum it asks for: without it the answer says nothing
    // of the notice, and with another than the day's row it is another notice.
    const std::optional<QString> sum = MoneyText::amount(answer.toObject().value(u"temporaryPay"));
    if (!sum || sum != MoneyText::amount(asked.handedOver(u"temporaryPay")))
        return std::nullopt;
    return JsonModelMapper::fromJson<RemindersModel>(answer);
}

QString RemindersModel::temporaryPayText() const
{
    return MoneyText::amount(temporaryPay).value_or(QString());
}
QString RemindersModel::totalCostText() const
{
    return withUnit(totalCost);
}
QString RemindersModel::medicareCostText() const
{
    return withUnit(medicareCost);
}
QString RemindersModel::payableCostText() const
{
    return withUnit(payableCost);
}
QString RemindersModel::prepaidCostText() const
{
    return withUnit(prepaidCost);
}

QString RemindersModel::deadlineText() const
{
    // A deadline that does not parse shows nothing rather than a broken date.
    const QDateTime time = serviceTime(deadline);
    if (deadline.isEmpty() || !time.isValid())
        return QString(QLatin1String(""));
    return QStringLiteral("（截至%1）").arg(time.toString(QStringLiteral("yyyy年MM月dd日 HH:mm")));
}

QString RemindersModel::createDateText() const
{
    const QDateTime time = serviceTime(createDate);
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString(QLatin1String(""));
}
