#pragma once

#include "common/BaseViewController.h"
#include "health/models/PrescriptionDrug.h"
#include "health/models/PrescriptionText.h"
#include "health/models/TimelineVisit.h"
#include "platform/ui/TableModel.h"

#include <QList>

class QLabel;
class TableView;

// One prescription ("处方") in a bordered box shaped like the paper one: the
// head, "Rp", a row per drug and the foot, from 101515.
class PrescribeDetailViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit PrescribeDetailViewController(QWidget *parent = nullptr);

    void setPrescNo(const QString &prescNo) { m_prescNo = prescNo; }
    void setActNumber(const QString &actNumber) { m_actNumber = actNumber; }
    // The visit the prescription belongs to: kept, not shown.
    void setBasicDic(const TimelineVisit &visit) { m_basicDic = visit; }

    void viewDidLoad() override;

    TableView *drugTable() const { return m_drugTable; }
    // The bordered box around the table, sized to its content.
    QWidget *drugBox() const { return m_drugBox; }
    const QList<PrescriptionDrug> &drugs() const { return m_drugs; }
    // The head and foot as shown, in reading order.
    QStringList headAndFootTexts() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showHead(const PrescriptionText::Head &head);
    void placeTable();

    QString m_prescNo;
    QString m_actNumber;
    TimelineVisit m_basicDic;
    QList<PrescriptionDrug> m_drugs;

    TableModel<int> m_rows;
    QWidget *m_drugBox = nullptr;
    TableView *m_drugTable = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_type = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_diagnosis = nullptr;
    QLabel *m_place = nullptr;
    QLabel *m_doctor = nullptr;
    QLabel *m_pharmacist = nullptr;
    QLabel *m_feeType = nullptr;
    QLabel *m_fee = nullptr;
};
