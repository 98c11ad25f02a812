/*
 * Builds a BulletinDetail from a service answer and formats its day and source for display.
 */
#include "hospitals/models/BulletinDetail.h"

#include "hospitals/models/NewsText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceValue.h"
#include "platform/json/WholeNumber.h"

QString BulletinDetail::createDay() const
{
    // Without a readable time the day is empty and NewsText is not asked.
    return createTime ? NewsText::dayOfMilliseconds(*createTime) : QString();
}

QString BulletinDetail::sourceText() const
{
    // Only a missing source gives "未知"; a source sent empty stays empty.
    return source.value_or(QStringLiteral("未知"));
}

std::optional<BulletinDetail> BulletinDetail::from(const QJsonValue &answer, const AskedRecord &asked)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    // An answer that is no object, or whose title asked does not confirm, gives no detail.
    if (!object || !asked.hasHandedOver(u"title", object->value(u"title")))
        return std::nullopt;
    BulletinDetail detail;
    detail.title = ServiceValue::text(object->value(u"title"));
    detail.createTime = WholeNumber::of(object->value(u"createTime"));
    // The source is set whenever the key is present, even with an empty value, so sourceText can
    // tell that case from a missing key.
    if (object->contains(u"source"))
        detail.source = ServiceValue::text(object->value(u"source"));
    detail.titleImg = ServiceValue::text(object->value(u"titleImg"));
    detail.content = ServiceValue::content(object->value(u"content"));
    return detail;
}
