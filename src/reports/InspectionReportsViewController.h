#pragma once

#include "common/BaseViewController.h"
#include "reports/models/CheckReportModel.h"

class QLabel;

// One inspection report: number, department, item, body part, both dates,
// findings, diagnosis and advice from 101002, and the hospital's inspection
// note. The report handed over by the list only names what to ask for.
class InspectionReportsViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString cardNo MEMBER m_cardNo)
    Q_PROPERTY(QString barCode MEMBER m_barCode)
public:
    explicit InspectionReportsViewController(QWidget *parent = nullptr);

    CheckReportModel model() const { return m_model; }
    void setModel(const CheckReportModel &model) { m_model = model; }
    void setCardNo(const QString &cardNo) { m_cardNo = cardNo; }
    void setBarCode(const QString &barCode) { m_barCode = barCode; }
    // The report shown: the one handed over until 101002 answers.
    CheckReportModel shownReport() const { return m_shown; }

    QLabel *reportNumberLabel() const { return m_reportNumberLabel; }
    QLabel *reportOfficeLabel() const { return m_reportOfficeLabel; }
    QLabel *reportItemsLabel() const { return m_reportItemsLabel; }
    QLabel *reportPartLabel() const { return m_reportPartLabel; }
    QLabel *reportTimeinLabel() const { return m_reportTimeinLabel; }
    QLabel *reportTimeoutLabel() const { return m_reportTimeoutLabel; }
    QLabel *reportDesLabel() const { return m_reportDesLabel; }
    QLabel *reportDiagnoseLabel() const { return m_reportDiagnoseLabel; }
    QLabel *reportSuggestLabel() const { return m_reportSuggestLabel; }
    QLabel *declareLabel() const { return m_declareLabel; }

    void viewDidLoad() override;

private:
    void showReport(const CheckReportModel &report);

    CheckReportModel m_model;
    CheckReportModel m_shown;
    QString m_cardNo;
    QString m_barCode;
    QLabel *m_reportNumberLabel = nullptr;
    QLabel *m_reportOfficeLabel = nullptr;
    QLabel *m_reportItemsLabel = nullptr;
    QLabel *m_reportPartLabel = nullptr;
    QLabel *m_reportTimeinLabel = nullptr;
    QLabel *m_reportTimeoutLabel = nullptr;
    QLabel *m_reportDesLabel = nullptr;
    QLabel *m_reportDiagnoseLabel = nullptr;
    QLabel *m_reportSuggestLabel = nullptr;
    QLabel *m_declareLabel = nullptr;
};
