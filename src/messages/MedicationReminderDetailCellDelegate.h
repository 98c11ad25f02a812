#pragma once

#include "platform/ui/TableCellDelegate.h"

// Paints the reminder detail's rows with the cell of each row's kind, the
// gaps between its groups and the remark's titled header.
class MedicationReminderDetailCellDelegate : public TableCellDelegate
{
    Q_OBJECT
public:
    // The row record (MedicationReminderDetailRow) of a row.
    static constexpr int RowRecordRole = Qt::UserRole + 1;
    static constexpr int kRemarkSection = 4;

    explicit MedicationReminderDetailCellDelegate(QObject *parent = nullptr);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QString remarkTitle() { return QStringLiteral("备注"); }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    int rowWidth() const;
};
