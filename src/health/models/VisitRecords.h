#pragma once

#include "health/models/PrescriptionListRow.h"
#include "health/models/TimelineVisit.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

// The rules of one visit's detail: which entries of the patient's
// prescriptions, lab and inspection reports belong to the visit, in which
// order, and what their rows say.
class VisitRecords
{
public:
    enum class Kind { Prescription, Lab, Inspection };
    // One entry of a section: the visit it belongs to, the day it is sorted
    // by, and the two parts of its row.
    struct Entry
    {
        QString actNumber;
        QString date;
        QString number; // the prescription's or the report's number
        QString name;

        bool operator==(const Entry &) const = default;
    };

    // A prescription sorts by its orderDate and shows its type's name.
    static Entry prescription(const PrescriptionListRow &row);
    // A lab report sorts by labTestDate and shows its specimen; an inspection
    // report sorts by examDate and shows its name.
    static Entry labReport(const QString &actNumber, const QString &labTestDate, const QString &repId,
                           const QString &specimen);
    static Entry inspectionReport(const QString &actNumber, const QString &examDate, const QString &repId,
                                  const QString &repName);

    static QString sectionTitle(Kind kind); // "处方", "检验", "检查"
    static QString emptyText(Kind kind);    // "暂无处方记录" ...
    // The entries whose actNumber is the visit's, latest first by their date;
    // an entry without a date is left out.
    static QList<Entry> forVisit(const QList<Entry> &entries, const QString &actNumber);
    // The number, two spaces and the name.
    static QString rowText(const Entry &entry);
    // "1" 西药, "2" 中成药, "3" 中草药; another code gives no name.
    static QString prescriptionTypeName(const QString &code);
    // Rows a section shows: the empty row alone, or its entries, only two while closed.
    static int shownRows(int entries, bool open);

    // The head block's texts.
    static QString itemText(const TimelineVisit &visit);  // kind, two spaces, diagnosis
    static QString placeText(const TimelineVisit &visit); // hospital - department - doctor
    static QString dateText(const TimelineVisit &visit);  // "就诊日期 : " and the date

    // The arguments of the three requests: prescriptions (101514), then lab and
    // inspection reports (101003, 101001) with the default card's number.
    static QJsonObject prescriptionArguments(const QString &psnId, const QString &appImei, const QDateTime &now);
    static QJsonObject reportArguments(const QString &psnId, const QString &appImei, const QString &cardNo,
                                       const QString &systemCode, const QDateTime &now);
};
