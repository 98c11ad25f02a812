#pragma once

#include "platform/ui/TableCellDelegate.h"

// What the outpatient lists' rows share: a header of the header text
// "date\nhospital" (the date in a round tag, the hospital on the card's top
// end when the header is tall enough) and the card's disclosure arrow.
class OutpatientListTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    OutpatientListTableViewCell(int headerHeight, int rowHeight, QObject *parent);

    // hospitalRule: a separator under the hospital's name.
    void paintDateHeader(QPainter *painter, const QRect &rect, const QModelIndex &index, int tagTop, int tagHeight,
                         bool hospitalRule) const;
    static void paintDisclosure(QPainter *painter, const QRect &card);

private:
    int m_headerHeight;
};
