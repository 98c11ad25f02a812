/*
 * Accepts an answer only when it is an object whose docId names the asked doctor, then maps it.
 */
#include "registration/models/DocInfoModel.h"

#include "platform/json/AskedRecord.h"
#include "platform/json/JsonModelMapper.h"

std::optional<DocInfoModel> DocInfoModel::from(const QJsonValue &answer, const AskedRecord &asked)
{
    if (!answer.isObject() || !asked.isNamedBy(answer.toObject().value(u"docId")))
        return std::nullopt;
    return JsonModelMapper::fromJson<DocInfoModel>(answer);
}
