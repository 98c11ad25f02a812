#pragma once

#include "platform/ui/TableCellDelegate.h"

// Paints the overview table of the health tab: each section's grey head row,
// the basic indicators row, the list rows (picture, text, disclosure mark)
// and the drug rows, with the 10-point gaps between sections.
class MyHealthGeneralTableDelegate : public TableCellDelegate
{
    Q_OBJECT
public:
    enum class Kind { Head, Basic, General, Drug };
    enum Role {
        KindRole = Qt::UserRole + 1, // int(Kind)
        BloodTypeRole,
        RHRole,
        WeightRole,
        HeightRole,
    };
    static constexpr int kGapHeight = 10;

    explicit MyHealthGeneralTableDelegate(QObject *parent = nullptr);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
