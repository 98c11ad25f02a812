#include "reports/MyReportsTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>

MyReportsTableViewCell::MyReportsTableViewCell(QObject *parent) : TableCellDelegate(parent)
{ }

QSize MyReportsTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt())) {
    case SectionedListModel::Kind::Header:
        return QSize(0, 20);
    case SectionedListModel::Kind::Footer:
        return QSize(0, 10);
    case SectionedListModel::Kind::Row:
        break;
    }
    return TableCellDelegate::sizeHint(option, index);
}

void MyReportsTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::reportDayHeaderColor());
    painter->setFont(Theme::systemFont(14));
    painter->setPen(Theme::barTextColor());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
}

void MyReportsTableViewCell::paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &) const
{
    painter->fillRect(rect, Theme::backgroundColor());
}
