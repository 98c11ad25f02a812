#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "reports/models/ReportListRow.h"

// Rows of the report list: picture, name and disclosure mark, under a grey
// day header 20 high, each day closed by a 10-point gap.
class MyReportsTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    explicit MyReportsTableViewCell(QObject *parent = nullptr);

    // What a report shows in the list of its kind.
    static QVariant rowData(const ReportListRow &report, bool lab, int role);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
