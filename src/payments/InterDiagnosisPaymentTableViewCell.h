#pragma once

#include "payments/OutpatientListTableViewCell.h"
#include "payments/models/VisitRecord.h"

// Rows of the outpatient visits: department and doctor, the visits of one
// date as one white card whose first and last rows draw its curved ends.
// Each date is headed by its date and weekday and the hospital, from the
// header text "date\nhospital".
class InterDiagnosisPaymentTableViewCell : public OutpatientListTableViewCell
{
    Q_OBJECT
public:
    // The first row draws the card's top end in the single-hospital build only.
    InterDiagnosisPaymentTableViewCell(int headerHeight, bool firstRowRounded, QObject *parent = nullptr);

    enum Role { DoctorRole = Qt::UserRole + 1 };

    // What a visit's row shows: its department and its doctor.
    static QVariant rowData(const VisitRecord &visit, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    bool m_firstRowRounded;
};
