#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The inpatient expense sheets a hospital offers and the questions the
// expense list asks about them (102201).
class InpatientSheets
{
public:
    struct Sheet
    {
        QString title;       // tab title
        QString costType;    // sent as costType
        QString emptyText;   // shown when the tab lists nothing
        QString detailTitle; // title of the screen a day opens; empty for the dunning notices
        bool isDunning() const { return detailTitle.isEmpty(); }
    };

    // The three sheets, in tab order.
    static const QList<Sheet> &all();
    // The sheets whose title occurs in the hospital's "HOSPITAL_TAB_DIS", in tab order.
    static QList<Sheet> offered(const QString &tabDis);

    // cardType of the list request: "10" without a number, else by the
    // identifier's name ("11" 住院号, "12" 病历号); null when none is sent.
    static QString cardType(const QString &identifierName, const QString &cardNumber);

    // Arguments of one page of a sheet (without sysCode).
    struct Query
    {
        QString hosId;
        QString psnId;
        QString idCard;
        QString patName;
        QString identifierName;
        QString cardNumber; // null or empty: opened without a number
        QString costType;
        int currentPage = 1;
        QString lastDate;
    };
    static QJsonObject listArgs(const Query &query);
};
