#include "payments/models/ExpensesModel.h"

#include "models/MoneyText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/JsonModelMapper.h"

std::optional<ExpensesModel> ExpensesModel::from(const QJsonValue &answer, const AskedRecord &)
{
    // The screen heads the sheet with its total: without one the answer says nothing of the day.
    if (!MoneyText::isAmount(answer.toObject().value(u"result").toObject().value(u"totalCost")))
        return std::nullopt;
    return JsonModelMapper::fromJson<ExpensesModel>(answer);
}
