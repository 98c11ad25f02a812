#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

// The doctors of a department for one registration type: which function
// code asks for them, the groups of the answer, what a row shows and what
// the doctor screen receives. Rules only; the doctor list shows them.
class DoctorList
{
public:
    struct Group
    {
        QString categorName;
        QList<QJsonObject> rows;
    };
    // The booking button of a row, by its `schState`.
    enum class ButtonLook { Normal, Full, Waiting, Hidden };

    // "100701", "100703", "100705", "100716" for types 1 to 4; empty otherwise.
    static QString funcode(int ghRegType);
    // The answer's `dataList`: one group per entry, rows in answer order.
    static QList<Group> groups(const QJsonObject &answer);

    static QString text(const QJsonObject &row, const char *key);
    static QString datesText(const QJsonObject &row);  // "可预约：…"
    static QString titleText(const QJsonObject &row);  // empty when absent
    static QString goodAtText(const QJsonObject &row); // "擅长：…" or "擅长：暂无"
    static ButtonLook buttonLook(const QJsonObject &row);
    // Same-day rows show no dates.
    static bool showsDates(int ghRegType) { return ghRegType != 2; }

    // The properties of the doctor screen opened from a row; `schId` only
    // when the hospital's HOS_DISPLAY_BY_GROUP reads 1.
    static QVariantMap doctorScreenProperties(const QJsonObject &row, int ghRegType, const QString &displayByGroup);

    static QString noScheduleMessage(); // the alert of a refused request
};
