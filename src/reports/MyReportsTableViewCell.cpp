/*
 * A list delegate for report rows. rowData answers the model's roles for one row and picks the lab
 * or inspection icon by kind. sizeHint and the two paint methods give day headers and footers
 * their fixed heights and colours.
 */
#include "reports/MyReportsTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "reports/models/ReportDayGroups.h"

#include <QPainter>

MyReportsTableViewCell::MyReportsTableViewCell(QObject *parent) : TableCellDelegate(parent)
{ }

QVariant MyReportsTableViewCell::rowData(const ReportListRow &report, bool lab, int role)
{
    // Display text is the row's name and the decoration a 28-point icon; every row carries a
    // disclosure accessory, and other roles give an empty QVariant.
    switch (role) {
    case Qt::DisplayRole:
        return ReportDayGroups::rowName(report, lab);
    case Qt::DecorationRole:
        return SvgImage::icon(
            lab ? QStringLiteral(":/images/MyTestReport.svg") : QStringLiteral(":/images/MyReport.svg"), QSize(28, 28));
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::Disclosure);
    default:
        return QVariant();
    }
}

QSize MyReportsTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt())) {
    case SectionedListModel::Kind::Header:
        // Width 0 leaves the width to the view; only the height is fixed for headers and footers.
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
    // The header text is the section's display data, drawn left-aligned and centred vertically on
    // the grey band.
    painter->fillRect(rect, Theme::reportDayHeaderColor());
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Theme::barTextColor());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
}

void MyReportsTableViewCell::paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &) const
{
    // The footer only paints background, which is what makes the gap between days.
    painter->fillRect(rect, Theme::backgroundColor());
}
