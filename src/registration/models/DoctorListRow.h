#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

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
    // What the doctor screen opened from the row is given; a `schId` only
    // when the hospital's HOS_DISPLAY_BY_GROUP reads 1 (without one the
    // screen asks for the schedules by registration type).
    struct DoctorScreen
    {
        QString docId;
        QString categor;
        int ghRegType = 0;
        QString docName;
        std::optional<QString> schId;

        bool operator==(const DoctorScreen &) const = default;
    };
    DoctorScreen doctorScreen(int ghRegType, const QString &displayByGroup) const;

    static DoctorListRow from(const QJsonObject &entry);

    bool operator==(const DoctorListRow &) const = default;
};
