#include "payments/models/ExpensesModel.h"

#include "models/MoneyText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/JsonModelMapper.h"

std::optional<ExpensesModel> ExpensesModel::from(const QJsonValue &answer, const AskedRecord &asked)
{
    // The screen heads the sheet with its total: without one the answer says
    // nothing of the day, and with another than the day's row it is another day.
    const std::optional<QString> total =
        MoneyText::amount(answer.toObject().value(u"result").toObject().value(u"totalCost"));
    if (!total || total != MoneyText::amount(asked.handedOver(u"totalCost")))
        return std::nullopt;
    std::optional<ExpensesModel> sheet = JsonModelMapper::fromJson<ExpensesModel>(answer);
    if (sheet)
        sheet->result.totalCost = *total;
    return sheet;
}
