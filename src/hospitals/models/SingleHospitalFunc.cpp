/*
 * Gives a function tile's flags as integers and converts tiles to and from a stored JSON archive.
 * archived walks the ten names in kFields through the meta-object and writes each value as a
 * string, or JSON null when it is null. fromArchive writes back only fields stored as strings.
 * archive and unarchive apply these to whole lists.
 */
#include "hospitals/models/SingleHospitalFunc.h"

#include <QMetaProperty>

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <QJsonValue>

namespace {

// Each name must be a Q_PROPERTY of the class, since archived and fromArchive look properties up
// by these names.
const char *const kFields[] = {"functionCode", "functionName", "functionTitle", "functionType", "iconType",
                               "iconCode",     "iconUrl",      "url",           "orderNo",      "openFlag"};

QJsonValue text(const QString &value)
{
    // A null value becomes JSON null and an empty one "", so the archive keeps the difference.
    return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

} // namespace

int SingleHospitalFunc::openFlagValue() const
{
    return IntegerValue::of(openFlag);
}

int SingleHospitalFunc::functionTypeValue() const
{
    return IntegerValue::of(functionType);
}

QJsonObject SingleHospitalFunc::archived() const
{
    const QMetaObject &meta = staticMetaObject;
    QJsonObject out;
    for (const char *field : kFields) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(field));
        QString value = property.readOnGadget(this).toString();
        // The archive keeps what was received, not the read default.
        if (qstrcmp(field, "iconType") == 0)
            value = m_iconType;
        out.insert(QLatin1String(field), text(value));
    }
    return out;
}

SingleHospitalFunc SingleHospitalFunc::fromArchive(const QJsonObject &archive)
{
    SingleHospitalFunc tile;
    const QMetaObject &meta = staticMetaObject;
    for (const char *field : kFields) {
        const QJsonValue value = archive.value(QLatin1String(field));
        // Missing keys, nulls and numbers are skipped, leaving that field null on the tile.
        if (!value.isString())
            continue;
        // Kept from an answer, perhaps by a version that did not clean it.
        meta.property(meta.indexOfProperty(field)).writeOnGadget(&tile, ServiceValue::text(value));
    }
    return tile;
}

QJsonArray SingleHospitalFunc::archive(const QList<SingleHospitalFunc> &tiles)
{
    QJsonArray out;
    for (const SingleHospitalFunc &tile : tiles)
        out.append(tile.archived());
    return out;
}

QList<SingleHospitalFunc> SingleHospitalFunc::unarchive(const QJsonArray &archive)
{
    // Each array entry becomes a tile through fromArchive.
    return ServiceRows::read(archive, fromArchive);
}
