#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <functional>

// What the report lookup form shows, accepts and sends, from the chosen
// hospital's parameters. Show and edit flags mean "yes" only for the exact
// text "0"; a missing parameter hides or locks.
class ReportLookupRules
{
public:
    // A parameter's value: a null text for a row without value, empty for no row.
    using Parameter = std::function<QString(const QString &code)>;

    struct Settings
    {
        QString tips;                   // the tip band's text
        bool tipsCollapsed = false;     // the row holds no value: the band takes no room
        int daysNumber = 0;             // HOS_CARD_DAYS_NUM, 0 without one
        int timeTravelDay = 29;         // days between the default start and today
        bool autoSetTimeTravel = false; // the end follows the start by timeTravelDay
        bool showTime = false;
        bool nameEditable = false;
        bool fillIdNumber = false;
        bool idNumberEditable = false;
        bool showCardNumber = false;
        bool showReportNumber = false;
        QString cardName;        // REPORT_CARD_NAME
        QString cardPlaceholder; // "扫一扫或输入就诊卡号/病历ID号"
        QString confirmation;    // asked before every query when not empty
        bool labOnly = false;    // IF_SHOW_EXAMING 1

        // The report-number row hidden: the card number travels as barCode.
        bool cardNumberIsBarCode() const { return !showReportNumber; }
        bool showsScanItem() const { return showCardNumber || showReportNumber; }
        QString funcode() const { return labOnly ? QStringLiteral("101003") : QStringLiteral("101001"); }
        QString listTitle() const { return labOnly ? QStringLiteral("检验报告") : QStringLiteral("我的报告"); }
    };

    static Settings settings(const Parameter &parameter);
    // The card kinds named by the digits of HOS_CHECK_CARD_TYPE, in digit order.
    static QString cardPlaceholder(const QString &cardTypes);

    // "yyyy年MM月dd日"
    static QString dayText(const QDate &day);
    // A day text as the service takes it, "yyyy/MM/dd".
    static QString slashed(const QString &dayText);
    // yyyyMMdd read from the characters 0-3, 5-6 and 8-9 of a day text.
    static int dayNumber(const QString &dayText);
    static QDate dayFromText(const QString &dayText);

    // The latest day a picker offers: today for the end; for the start N - 1
    // days before today (29 without N).
    static QDate latestDay(bool startPicker, int daysNumber, const QDate &today);

    struct Input
    {
        bool hospitalChosen = false;
        QString startDay;
        QString endDay;
        QString cardNumber;
        QString reportNumber;
    };
    struct Problem
    {
        QString message;
        QString button;
        bool isEmpty() const { return message.isEmpty(); }
    };
    // The first check that fails, or an empty problem; the screen asks for sign-in before these.
    static Problem firstProblem(const Settings &settings, const Input &input);

    struct Query
    {
        QString startDate;
        QString endDate;
        QString barCode;
    };
    static Query query(const Settings &settings, const Input &input);
};
