#pragma once

#include "payments/OutpatientListTableViewCell.h"
#include "payments/models/ChargeRow.h"

// Rows of the outpatient charge lists: a visit's charges as one white card
// (title on the left, amount on the right), each visit headed by its date
// in a round tag and its hospital. The header text is "date\nhospital".
class SettlementTableViewCell : public OutpatientListTableViewCell
{
    Q_OBJECT
public:
    // The header's height: taller in the region build, where it names the hospital.
    explicit SettlementTableViewCell(int headerHeight, QObject *parent = nullptr);

    static QString headerText(const QString &time, const QString &hosName);

    // What a charge's row shows: in the settled charges its department and
    // amount (single precision), in a visit's charges its cost type and
    // amount (double precision).
    static QVariant rowData(const ChargeRow &charge, int role);
    static QVariant visitRowData(const ChargeRow &charge, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
