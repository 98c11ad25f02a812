#pragma once

#include "common/BaseViewController.h"
#include "messages/models/EvaluationForm.h"
#include "platform/ui/TableModel.h"
#include "models/HospitalParameters.h"
#include "registration/models/SingleRegistration.h"

class QLabel;
class QPlainTextEdit;
class QWidget;
class TableView;

// Rates one outpatient visit: a level of satisfaction, the reasons of a
// "不满意", three free texts. Shows the evaluation stored for the visit
// (101802) and, while the visit may still be rated, sends a new one (101801).
class EvaluateViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(
        SingleRegistration recentRegistrationEntity READ recentRegistrationEntity WRITE setRecentRegistrationEntity)
public:
    explicit EvaluateViewController(QWidget *parent = nullptr);

    SingleRegistration recentRegistrationEntity() const { return m_record; }
    void setRecentRegistrationEntity(const SingleRegistration &record) { m_record = record; }

    // The visit's number for the service: the hospital's own order number
    // where the parameters of the visit's hospital say so.
    static QString numId(const SingleRegistration &record, const HospitalParameters &parameters);
    // Whether the visit may still be rated: not yet evaluated ("0").
    static bool mayEvaluate(const SingleRegistration &record);

    void viewDidLoad() override;
    void submit();

    const EvaluationForm &form() const { return m_form; }
    TableView *levelTable() const { return m_tableView1; }
    TableView *reasonTable() const { return m_tableView2; }
    bool isEditable() const { return m_editable; }

private:
    QWidget *buildVisitBlock(QWidget *parent);
    QPlainTextEdit *addTextBox(QWidget *parent, const QString &name, const QString &caption);
    void levelTapped(int row);
    void reasonTapped(int row);
    void refreshChoices();
    void setEditable(bool editable);
    void showStored(const StoredEvaluation &stored);

    SingleRegistration m_record;
    QString m_numId;
    EvaluationForm m_form;
    bool m_editable = false;
    TableModel<int> m_levels;
    TableModel<int> m_reasons;
    TableView *m_tableView1 = nullptr;
    TableView *m_tableView2 = nullptr;
    QWidget *m_viewContainDiscontent = nullptr;
    QPlainTextEdit *m_textView = nullptr;
    QPlainTextEdit *m_textView1 = nullptr;
    QPlainTextEdit *m_textView2 = nullptr;
};
