#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// One doctor of a department's doctor list (a `schemeList` entry of 100701,
// 100703, 100705, 100716): what its row shows and what the doctor screen
// opened from it receives.
struct DoctorListRow
{
    // The booking button, by the row's `schState`.
    enum class ButtonLook { Normal, Full, Waiting, Hidden };

    QString docId;
    QString docName;
    QString docTitleName; // empty when absent
    QString goodat;
    QString docPhoto;
    QString schDate;
    QString schStateName;
    QString schState;
    QString schId;
    QString categor;

    QString datesText() const;  // "可预约：…"
    QString goodAtText() const; // "擅长：…" or "擅长：暂无"
    ButtonLook buttonLook() const;
    // The properties of the doctor screen; `schId` only when the hospital's
    // HOS_DISPLAY_BY_GROUP reads 1.
    QVariantMap doctorScreenProperties(int ghRegType, const QString &displayByGroup) const;

    static DoctorListRow from(const QJsonObject &entry);

    bool operator==(const DoctorListRow &) const = default;
};
