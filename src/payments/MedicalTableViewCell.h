#pragma once

#include "payments/models/ChargeItem.h"
#include "platform/ui/TableCellDelegate.h"

// One cost item of an outpatient charge: name (wrapping), unit, quantity and amount.
class MedicalTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    explicit MedicalTableViewCell(QObject *parent = nullptr);

    enum Role { UnitRole = Qt::UserRole + 1, NumberRole, FeeRole };

    // What an item's row shows under each role.
    static QVariant rowData(const ChargeItem &item, int role);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    QRect nameRect(int width) const;
};
