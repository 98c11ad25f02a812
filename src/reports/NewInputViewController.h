#pragma once

#include "common/FormViewController.h"
#include "reports/models/ReportLookupRules.h"
#include "reports/TimePickerDelegate.h"

#include "platform/ui/BarButtonItem.h"

#include <QPointer>

class QLabel;
class QLineEdit;
#include <QPushButton>
class PickerSheet;
class TimePicker;

// The report lookup form: hospital, name, ID number, card or report number
// (typed or scanned) and a date range, shown and editable as the chosen
// hospital's parameters say. The query is checked, sent once to the service,
// and only an accepted query opens the report list. When someone signs in or
// out what was filled in goes and the person's name and number are filled again.
class NewInputViewController : public FormViewController, public TimePickerDelegate
{
    Q_OBJECT
    Q_PROPERTY(int singleHosOrArea READ singleHosOrArea WRITE setSingleHosOrArea)
public:
    explicit NewInputViewController(QWidget *parent = nullptr);
    ~NewInputViewController() override;

    int singleHosOrArea() const { return m_singleHosOrArea; }
    void setSingleHosOrArea(int value) { m_singleHosOrArea = value; }

    const ReportLookupRules::Settings &settings() const { return m_settings; }
    // 1: a scan fills the card field, 2: the report-number field, 0: no scan yet.
    int cardOrReportTextFieldIsFirstResponder() const { return m_scanTarget; }

    QLabel *titleTipsLabel() const { return m_titleTipsLabel; }
    QLabel *hospitalLabel() const { return m_hospitalLabel; }
    QLabel *startTimeLabel() const { return m_startTimeLabel; }
    QLabel *endTimeLabel() const { return m_endTimeLabel; }
    QLabel *cardTitleLabel() const { return m_cardTitleLabel; }
    QLineEdit *userNameLabel() const { return m_userNameLabel; }
    QLineEdit *idNumberLabel() const { return m_idNumberLabel; }
    QLineEdit *cardNumberLabel() const { return m_cardNumberLabel; }
    QLineEdit *reportNumberLabel() const { return m_reportNumberLabel; }
    QWidget *hospitalRow() const { return m_hospitalRow; }
    QWidget *startTimeRow() const { return m_startTimeRow; }
    QWidget *endTimeRow() const { return m_endTimeRow; }
    QWidget *cardNumberRow() const { return m_cardNumberRow; }
    QWidget *reportNumberRow() const { return m_reportNumberRow; }
    QPushButton *checkButton() const { return m_checkButton; }
    BarButtonItem *scanItem() const { return m_scanItem; }
    TimePicker *startTimePicker() const { return m_startTimePicker; }
    TimePicker *endTimePicker() const { return m_endTimePicker; }
    // The dimmed sheet that carries an open picker, while one is open.
    QWidget *backGroundButton() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void chooseHostitalAction();
    void selectStartTime();
    void selectEndTime();
    void checkAction();
    void scan();
    void closeViewWithSelectedDayStr(const QString &dayText, int index) override;

protected:
    // The hospital's own checks follow signing in, each with its alert button.
    void submit(const QHash<QString, QString> &values) override;

private:
    void applyParameters();
    void openPicker(TimePicker *picker);
    void clickCheckDataInterface();
    void getCode(const QString &text);
    ReportLookupRules::Input input() const;

    int m_singleHosOrArea = 0;
    bool m_mustChooseHospital = false;
    // Whether the hospital row shows a hospital rather than the invitation to choose one.
    bool m_hospitalChosen = false;
    ReportLookupRules::Settings m_settings;
    int m_scanTarget = 0;
    // 1 card field, 2 report-number field, 0 another field of the form: the
    // last one edited, since pressing the scan item ends the editing first.
    int m_lastNumberField = 0;
    QString m_userRealName;

    QLabel *m_titleTipsLabel = nullptr;
    QLabel *m_hospitalLabel = nullptr;
    QLabel *m_startTimeLabel = nullptr;
    QLabel *m_endTimeLabel = nullptr;
    QLabel *m_cardTitleLabel = nullptr;
    QLineEdit *m_userNameLabel = nullptr;
    QLineEdit *m_idNumberLabel = nullptr;
    QLineEdit *m_cardNumberLabel = nullptr;
    QLineEdit *m_reportNumberLabel = nullptr;
    QWidget *m_hospitalRow = nullptr;
    QWidget *m_startTimeRow = nullptr;
    QWidget *m_endTimeRow = nullptr;
    QWidget *m_cardNumberRow = nullptr;
    QWidget *m_reportNumberRow = nullptr;
    QPushButton *m_checkButton = nullptr;
    QPointer<BarButtonItem> m_scanItem;
    TimePicker *m_startTimePicker = nullptr;
    TimePicker *m_endTimePicker = nullptr;
    QPointer<PickerSheet> m_pickerSheet;
};
