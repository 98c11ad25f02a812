#pragma once

#include "platform/ui/TableCellDelegate.h"

// A registration reminder: its date, the message, then the hospital,
// department, doctor and appointment filled from the registration records.
// As tall as the message's text needs plus 240 points.
class LocalRegistrationRemindTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kExtraHeight = 240;

    explicit LocalRegistrationRemindTableViewCell(QObject *parent = nullptr);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
