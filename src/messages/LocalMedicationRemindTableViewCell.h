#pragma once

#include "platform/ui/TableCellDelegate.h"

// A fired medication reminder: its date and the reminder's text, as tall
// as the text needs plus 126 points.
class LocalMedicationRemindTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kExtraHeight = 126;

    explicit LocalMedicationRemindTableViewCell(QObject *parent = nullptr);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
