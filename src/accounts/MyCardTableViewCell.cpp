/*
 * Delegate for the default-card row. fromSummary turns a card summary into three labels, data
 * exposes them under custom roles, and paintRow draws them itself. The labels are stacked beside a
 * card icon, with a disclosure mark the row draws on its own.
 */
#include "accounts/MyCardTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

MyCardTableViewCell::MyCardTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(reuseIdentifier());
    setRowHeight(kRowHeight);
}

MyCardTableViewCell::Row MyCardTableViewCell::fromSummary(const QJsonObject &summary)
{
    // A missing type or number reads as an empty string; only the hospital has a fallback text.
    const QString hosName = QStringLiteral("hosName");
    return {summary.value(QStringLiteral("cardTypeName")).toString(),
            summary.value(QStringLiteral("cardNumber")).toString(),
            summary.contains(hosName) ? summary.value(hosName).toString() : QStringLiteral("未选择")};
}

QVariant MyCardTableViewCell::data(const Row &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
    // DisplayRole also gives the card type, so anything reading the plain text sees the type.
    case LabelCardTypeRole:
        return row.labelCardType;
    case LabelCardNumberRole:
        return row.labelCardNumber;
    case LabelHosNameRole:
        return row.labelHosName;
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::Disclosure);
    default:
        return QVariant();
    }
}

void MyCardTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // The mark is drawn by hand as a chevron 6 wide and 12 tall around the centre of the accessory
    // area.
    const QRect mark = accessoryRect(rect);
    QPen pen(Theme::disclosureColor(), 2);
    pen.setCapStyle(Qt::RoundCap);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    const QPoint c = mark.center();
    painter->drawPolyline(QList<QPoint>{c + QPoint(-3, -6), c + QPoint(3, 0), c + QPoint(-3, 6)});
    painter->restore();

    // Layout measured from the row's top: icon at 18, type at 14 to 37, number from 43 to 64,
    // hospital from 70 to 91, all inside the 113-pixel row.
    const QRect icon(rect.left() + 15, rect.top() + 18, 40, 40);
    painter->drawPixmap(icon, SvgImage::pixmap(QStringLiteral(":/images/icon_card.svg"), icon.size()));
    const int left = icon.right() + 14;
    // Text stops 4 pixels short of the mark; the type and the hospital are elided to that width,
    // the number is not.
    const int width = mark.left() - left - 4;
    painter->setPen(Theme::textColor());
    painter->setFont(Theme::font(TextStyle::RowTitle));
    const QRect type(left, rect.top() + 14, width, 24);
    painter->drawText(
        type, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(LabelCardTypeRole).toString(), Qt::ElideRight, width));
    painter->setFont(Theme::font(TextStyle::Body));
    const QRect number(left, type.bottom() + 6, width, 22);
    painter->drawText(number, Qt::AlignLeft | Qt::AlignVCenter, index.data(LabelCardNumberRole).toString());
    painter->setPen(Theme::secondaryTextColor());
    painter->setFont(Theme::font(TextStyle::Caption));
    const QRect hospital(left, number.bottom() + 6, width, 22);
    painter->drawText(
        hospital, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(LabelHosNameRole).toString(), Qt::ElideRight, width));
}
