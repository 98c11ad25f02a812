#pragma once

#include "hospitals/models/FloorGuide.h"
#include "platform/ui/TableCellDelegate.h"

// The floor list of the guide: a 44-point header per floor (its number, its
// short description and an arrow that points down while the floor is open)
// and, under an open floor, one row with what lies on it, one line per
// "@@" part. A floor without that text opens a row of no height.
class FloorNavigationTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 44;
    static constexpr int kTextInset = 15;

    explicit FloorNavigationTableViewCell(QObject *parent = nullptr);

    void setFloors(const QList<FloorGuide::Floor> &floors) { m_floors = floors; }

    // The row's height for a layer text at a width: the text's height + 15,
    // or 0 when it measures nothing.
    static int rowHeightFor(const QString &layerInfo, int width);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    int rowWidth() const;

    QList<FloorGuide::Floor> m_floors;
};
