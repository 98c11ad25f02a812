#pragma once

#include <QDateTime>
#include <QJsonArray>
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

    static QString sectionTitle(Kind kind); // "处方", "检验", "检查"
    static QString emptyText(Kind kind);    // "暂无处方记录" ...
    // The entries whose actNumber is the visit's, latest first by the kind's date.
    static QList<QJsonObject> forVisit(const QJsonArray &entries, const QString &actNumber, Kind kind);
    static QString rowText(Kind kind, const QJsonObject &entry);
    // "1" 西药, "2" 中成药, "3" 中草药; another code gives no name.
    static QString prescriptionTypeName(const QString &code);
    // Rows a section shows: the empty row alone, or its entries, only two while closed.
    static int shownRows(int entries, bool open);

    // The head block's texts.
    static QString itemText(const QJsonObject &visit);  // kind, two spaces, diagnosis
    static QString placeText(const QJsonObject &visit); // hospital - department - doctor
    static QString dateText(const QJsonObject &visit);  // "就诊日期 : " and the date

    // The arguments of the three requests: prescriptions (101514), then lab and
    // inspection reports (101003, 101001) with the default card's number.
    static QJsonObject prescriptionArguments(const QString &psnId, const QString &appImei, const QDateTime &now);
    static QJsonObject reportArguments(const QString &psnId, const QString &appImei, const QString &cardNo,
                                       const QString &systemCode, const QDateTime &now);
};
