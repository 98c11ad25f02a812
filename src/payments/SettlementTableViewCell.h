#pragma once

#include "payments/OutpatientListTableViewCell.h"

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

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
