/*
 * Sizes and paints the overview table's rows by the Kind each row reports under KindRole. Head
 * rows go to MyHealthGrayHeadTableViewCell, the basic row goes to BasicIndicatorsTableViewCell
 * with its four indicator roles, and general and drug rows fall through to TableCellDelegate.
 * Every section header is a flat background gap kGapHeight tall.
 */
#include "health/MyHealthGeneralTableDelegate.h"

#include "health/BasicIndicatorsTableViewCell.h"
#include "health/MyHealthGrayHeadTableViewCell.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>

MyHealthGeneralTableDelegate::MyHealthGeneralTableDelegate(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("healthGeneralCells"));
}

int MyHealthGeneralTableDelegate::heightForRow(const QModelIndex &index) const
{
    // A row without KindRole reads as 0, which is Kind::Head, and gets the 20-point height.
    switch (Kind(index.data(KindRole).toInt())) {
    case Kind::Head:
        return 20;
    case Kind::Basic:
        return 68;
    case Kind::General:
    case Kind::Drug:
        break;
    }
    // General and drug rows, and any unlisted value, use the standard 44-point row.
    return 44;
}

QSize MyHealthGeneralTableDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Headers are sized here, not in heightForRow. Each one is a 10-point gap whatever its text.
    if (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt()) == SectionedListModel::Kind::Header)
        return QSize(0, kGapHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void MyHealthGeneralTableDelegate::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &) const
{
    // The header's text is never drawn; only the gap is filled.
    painter->fillRect(rect, Theme::backgroundColor());
}

void MyHealthGeneralTableDelegate::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    switch (Kind(index.data(KindRole).toInt())) {
    case Kind::Head:
        MyHealthGrayHeadTableViewCell::paint(painter, rect, index.data().toString());
        return;
    case Kind::Basic:
        BasicIndicatorsTableViewCell::paint(painter, rect,
                                            {index.data(BloodTypeRole).toString(), index.data(RHRole).toString(),
                                             index.data(WeightRole).toString(), index.data(HeightRole).toString()});
        return;
    case Kind::General:
    case Kind::Drug:
        break;
    }
    TableCellDelegate::paintRow(painter, rect, index);
}
