#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

#include <QJsonArray>
#include <QJsonObject>

class QLabel;
class TableView;

// The patient's outpatient visits by visit date, each date headed by its
// weekday and hospital; a visit opens its charges. Asked for once, when loaded.
class InterDiagnosisPaymentViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit InterDiagnosisPaymentViewController(QWidget *parent = nullptr);

    TableView *tableview() const { return m_tableview; }
    QLabel *viewNoData() const { return m_viewNoData; }
    const QJsonArray &arr() const { return m_arr; }

    void viewDidLoad() override;

private:
    void showVisits();
    void didSelectRow(int section, int row);

    QJsonArray m_arr;
    TableModel<QJsonObject> m_rows;
    TableView *m_tableview = nullptr;
    QLabel *m_viewNoData = nullptr;
};
