#pragma once

#include "registration/models/AreaDoctorList.h"
#include "registration/models/DistrictList.h"
#include "registration/models/DocInfoModel.h"
#include "registration/models/DoctorModel.h"
#include "registration/models/TermList.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Rules of the region-wide doctor finding, without widgets: the filters of
// the doctor list and the arguments they send, the hospitals by district
// with the all-hospitals entry, the title and level grid, and what the
// doctor information screen receives.
class AreaDoctorFinding
{
public:
    // The doctor list's filters; an empty value restricts nothing.
    struct Filters
    {
        QString hosId;
        QString docTitle;
        QString hosLevel;
        QString docName;
    };

    static constexpr int kPageSize = 15;

    // Arguments of a doctor list page (100511), with the chosen department.
    static QJsonObject doctorListArgs(const Filters &filters, int page, const QJsonValue &deptId);

    // Arguments of the hospitals near the user (300107): the position with
    // six decimals, or both texts empty without one.
    static QJsonObject hospitalsArgs(const QJsonValue &deptId, bool hasPosition, double latitude, double longitude);
    // The districts of the answer; the first one's hospitals start with "全部医院".
    static QList<DistrictList::District> districts(const DistrictList &answer);
    static AreaHospital allHospitalsEntry();

    // Arguments of a term list (100130) for the grid.
    static QJsonObject termArgs(const QJsonValue &deptId, const QString &code);
    // The texts of a grid section: "不限", then each term's meaning.
    static QStringList gridItems(const QList<TermList::Term> &terms);
    // The grid item of a filter value: 0 for none (or a code no term has).
    static int gridItem(const QList<TermList::Term> &terms, const QString &code);
    // The filter value of a grid item: empty for item 0.
    static QString gridCode(const QList<TermList::Term> &terms, int item);

    // The doctor information record of a doctor: every field the two share.
    static DocInfoModel docInfo(const DoctorModel &doctor);
    // What the doctor information screen is opened with: the doctor, and the
    // area road's mark (1) unless the triage page began the road.
    struct DoctorInfoScreen
    {
        DocInfoModel doctor;
        int fromAreaDocIntro = 0;

        bool operator==(const DoctorInfoScreen &) const = default;
    };
    static DoctorInfoScreen doctorInfoScreen(const DoctorModel &doctor, AreaDoctorList::FromTag fromTag);
};
