/*
 * Static, stateless helpers for the area doctor search: they build the JSON arguments of its calls
 * and shape its answers for the screens. Hospital answers get an all-hospitals entry in front.
 * gridItems, gridItem and gridCode map between a grid's item numbers and term codes, with item 0
 * as the no-restriction item.
 */
#include "registration/models/AreaDoctorFinding.h"

#include "platform/json/JsonModelMapper.h"

namespace {

QString coordinateText(double value)
{
    // "%f": six decimals.
    return QString::asprintf("%f", value);
}

} // namespace

QJsonObject AreaDoctorFinding::doctorListArgs(const Filters &filters, int page, const QJsonValue &deptId)
{
    // Page numbers go out as text. An undefined department becomes an empty text, while any other
    // JSON value, null included, is sent unchanged.
    return QJsonObject{{QStringLiteral("hosId"), filters.hosId},
                       {QStringLiteral("docTitle"), filters.docTitle},
                       {QStringLiteral("hosLevel"), filters.hosLevel},
                       {QStringLiteral("docName"), filters.docName},
                       {QStringLiteral("page"), QString::number(page)},
                       {QStringLiteral("pageSize"), QString::number(kPageSize)},
                       {QStringLiteral("gbDeptId"), deptId.isUndefined() ? QJsonValue(QString()) : deptId}};
}

QJsonObject AreaDoctorFinding::hospitalsArgs(const QJsonValue &deptId, bool hasPosition, double latitude,
                                             double longitude)
{
    // Without a position, both coordinates are empty texts and the numbers passed in are ignored.
    return QJsonObject{{QStringLiteral("gbDeptId"), deptId.isUndefined() ? QJsonValue(QString()) : deptId},
                       {QStringLiteral("gisLng"), hasPosition ? coordinateText(longitude) : QString()},
                       {QStringLiteral("gisLat"), hasPosition ? coordinateText(latitude) : QString()}};
}

AreaHospital AreaDoctorFinding::allHospitalsEntry()
{
    // Only the name is set, so its hosId is empty, the filter value that restricts nothing.
    AreaHospital all;
    all.hosName = QStringLiteral("全部医院");
    return all;
}

QList<DistrictList::District> AreaDoctorFinding::districts(const DistrictList &answer)
{
    QList<DistrictList::District> out = answer.districtList;
    // Only the first district gets the entry; an empty answer stays empty.
    if (!out.isEmpty())
        out.first().hosList.prepend(allHospitalsEntry());
    return out;
}

QJsonObject AreaDoctorFinding::termArgs(const QJsonValue &deptId, const QString &code)
{
    return QJsonObject{{QStringLiteral("hosId"), QString()},
                       {QStringLiteral("docTitle"), QString()},
                       {QStringLiteral("hosLevel"), QString()},
                       {QStringLiteral("page"), QStringLiteral("1")},
                       {QStringLiteral("gbDeptId"), deptId.isUndefined() ? QJsonValue(QString()) : deptId},
                       {QStringLiteral("code"), code}};
}

QStringList AreaDoctorFinding::gridItems(const QList<TermList::Term> &terms)
{
    QStringList items{QStringLiteral("不限")};
    for (const TermList::Term &term : terms)
        items.append(term.meaning);
    return items;
}

int AreaDoctorFinding::gridItem(const QList<TermList::Term> &terms, const QString &code)
{
    // Terms sit one item after their index, behind item 0: with codes A and B, code B gives item
    // 2. When codes repeat, the first matching term wins.
    if (code.isEmpty())
        return 0;
    for (int i = 0; i < terms.size(); ++i)
        if (terms.at(i).code == code)
            return i + 1;
    return 0;
}

QString AreaDoctorFinding::gridCode(const QList<TermList::Term> &terms, int item)
{
    // Item 0 and items past the last term give an empty code, so gridCode(gridItem(c)) returns c
    // for any code a term has.
    if (item <= 0 || item > terms.size())
        return QString();
    return terms.at(item - 1).code;
}

DocInfoModel AreaDoctorFinding::docInfo(const DoctorModel &doctor)
{
    // A failed mapping gives a default DocInfoModel.
    return JsonModelMapper::fromJson<DocInfoModel>(JsonModelMapper::toJson(doctor)).value_or(DocInfoModel());
}

AreaDoctorFinding::DoctorInfoScreen AreaDoctorFinding::doctorInfoScreen(const DoctorModel &doctor,
                                                                        AreaDoctorList::FromTag fromTag)
{
    // Every tag but Triage gives 1.
    return {docInfo(doctor), fromTag == AreaDoctorList::FromTag::Triage ? 0 : 1};
}
