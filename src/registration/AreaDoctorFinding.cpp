/*
 * Builds the request arguments and reads the answers for the area doctor list: doctor pages,
 * districts with their hospitals, title or level terms, and the properties handed to a doctor's
 * intro page. Every answer array goes through objects(), so entries that are not objects are
 * dropped rather than read. Each argument builder sends an undefined department id as an empty
 * string. The term grid puts "不限" at item 0 and the terms at items 1..n, and gridItem and gridCode
 * convert between a code and that item index in both directions.
 */
#include "registration/AreaDoctorFinding.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"

namespace {

// Keeps only the object entries. A value that is not an array gives an empty list, because
// toArray() on it is empty.
QList<QJsonObject> objects(const QJsonValue &value)
{
    QList<QJsonObject> out;
    for (const QJsonValue &entry : value.toArray())
        if (entry.isObject())
            out.append(entry.toObject());
    return out;
}

QString coordinateText(double value)
{
    // "%f": six decimals.
    return QString::asprintf("%f", value);
}

} // namespace

QString AreaDoctorFinding::text(const QJsonObject &entry, const char *key)
{
    return ServiceValue::text(entry.value(QLatin1String(key)));
}

QJsonObject AreaDoctorFinding::doctorListArgs(const Filters &filters, int page, const QJsonValue &deptId)
{
    // Page and page size are sent as decimal text, not as numbers: page 2 sends "2".
    return QJsonObject{{QStringLiteral("hosId"), filters.hosId},
                       {QStringLiteral("docTitle"), filters.docTitle},
                       {QStringLiteral("hosLevel"), filters.hosLevel},
                       {QStringLiteral("docName"), filters.docName},
                       {QStringLiteral("page"), QString::number(page)},
                       {QStringLiteral("pageSize"), QString::number(kPageSize)},
                       {QStringLiteral("gbDeptId"), deptId.isUndefined() ? QJsonValue(QString()) : deptId}};
}

int AreaDoctorFinding::totalPages(const QJsonObject &answer)
{
    const QJsonValue value = answer.value(QStringLiteral("pager")).toObject().value(QStringLiteral("totalPages"));
    // Anything IntegerValue::of reads as zero or less becomes 1, so paging always has at least one
    // page.
    const int pages = IntegerValue::of(value);
    return pages > 0 ? pages : 1;
}

QList<DoctorModel> AreaDoctorFinding::doctors(const QJsonObject &answer)
{
    QList<DoctorModel> out;
    for (const QJsonObject &entry : objects(answer.value(QStringLiteral("docList"))))
        out.append(JsonModelMapper::fromJson<DoctorModel>(entry).value_or(DoctorModel()));
    return out;
}

QJsonObject AreaDoctorFinding::hospitalsArgs(const QJsonValue &deptId, bool hasPosition, double latitude,
                                             double longitude)
{
    // With a position, each coordinate goes as six-decimal text, so 31.2 becomes "31.200000".
    // Without one, both are empty strings.
    return QJsonObject{{QStringLiteral("gbDeptId"), deptId.isUndefined() ? QJsonValue(QString()) : deptId},
                       {QStringLiteral("gisLng"), hasPosition ? coordinateText(longitude) : QString()},
                       {QStringLiteral("gisLat"), hasPosition ? coordinateText(latitude) : QString()}};
}

QJsonObject AreaDoctorFinding::allHospitalsEntry()
{
    // An "all hospitals" row whose other fields are all empty strings, so it has the same keys as
    // the hospital entries it is listed with.
    return QJsonObject{{QStringLiteral("hosName"), QStringLiteral("全部医院")},
                       {QStringLiteral("hosId"), QString()},
                       {QStringLiteral("distance"), QString()},
                       {QStringLiteral("hosLevelName"), QString()},
                       {QStringLiteral("hosLevelCode"), QString()},
                       {QStringLiteral("hosPhoto"), QString()},
                       {QStringLiteral("ifClick"), QString()}};
}

QList<QJsonObject> AreaDoctorFinding::districts(const QJsonObject &answer)
{
    // An empty or missing districtList returns empty, with no entry added.
    QList<QJsonObject> out = objects(answer.value(QStringLiteral("districtList")));
    if (out.isEmpty())
        return out;
    // QJsonObject values are copies, so the first district's hosList is taken out, given the
    // "全部医院" entry at its head and written back. Only the first district gets it.
    QJsonArray first = out.first().value(QStringLiteral("hosList")).toArray();
    first.prepend(allHospitalsEntry());
    out.first().insert(QStringLiteral("hosList"), first);
    return out;
}

QList<QJsonObject> AreaDoctorFinding::hospitals(const QJsonObject &district)
{
    return objects(district.value(QStringLiteral("hosList")));
}

QJsonObject AreaDoctorFinding::termArgs(const QJsonValue &deptId, const QString &code)
{
    // Asks for page 1 of the term list named by code, with no hospital, title or level filter.
    return QJsonObject{{QStringLiteral("hosId"), QString()},
                       {QStringLiteral("docTitle"), QString()},
                       {QStringLiteral("hosLevel"), QString()},
                       {QStringLiteral("page"), QStringLiteral("1")},
                       {QStringLiteral("gbDeptId"), deptId.isUndefined() ? QJsonValue(QString()) : deptId},
                       {QStringLiteral("code"), code}};
}

QList<QJsonObject> AreaDoctorFinding::terms(const QJsonObject &answer)
{
    return objects(answer.value(QStringLiteral("terms")));
}

QStringList AreaDoctorFinding::gridItems(const QList<QJsonObject> &terms)
{
    // Item 0 is always "不限", and term i is shown at item i + 1.
    QStringList items{QStringLiteral("不限")};
    for (const QJsonObject &term : terms)
        items.append(text(term, "meaning"));
    return items;
}

int AreaDoctorFinding::gridItem(const QList<QJsonObject> &terms, const QString &code)
{
    // An empty code, or one that no term has, selects item 0. A code found at term index 2 gives
    // item 3.
    if (code.isEmpty())
        return 0;
    for (int i = 0; i < terms.size(); ++i)
        if (text(terms.at(i), "code") == code)
            return i + 1;
    return 0;
}

QString AreaDoctorFinding::gridCode(const QList<QJsonObject> &terms, int item)
{
    // This is the inverse of gridItem. Item 0 or an out-of-range item gives an empty code, and
    // item 3 gives the code of term index 2.
    if (item <= 0 || item > terms.size())
        return QString();
    return text(terms.at(item - 1), "code");
}

DocInfoModel AreaDoctorFinding::docInfo(const DoctorModel &doctor)
{
    // Converts by a JSON round trip, so only fields whose names match carry over. A failed read
    // gives a default DocInfoModel.
    return JsonModelMapper::fromJson<DocInfoModel>(JsonModelMapper::toJson(doctor)).value_or(DocInfoModel());
}

QVariantMap AreaDoctorFinding::doctorInfoProperties(const DoctorModel &doctor, AreaDoctorList::FromTag fromTag)
{
    QVariantMap properties{{QStringLiteral("doctor"), QVariant::fromValue(docInfo(doctor))}};
    // Every tag except Triage adds fromAreaDocIntro to the properties.
    if (fromTag != AreaDoctorList::FromTag::Triage)
        properties.insert(QStringLiteral("fromAreaDocIntro"), 1);
    return properties;
}
