/*
 * Turns checkup orders into table rows. rowData answers each role from a CheckupOrder, and the
 * orders list gives it to its model as the row function. paintRow then reads those roles back
 * through the index to draw the title, the two note lines and the state stamp.
 */
#include "reports/PhysicalExaminationOrdersTableViewCell.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "reports/models/CheckupOrderState.h"
#include "models/MoneyText.h"

#include <QDate>
#include <QPainter>

namespace {
const QSize kStampSize(64, 64);

} // namespace

PhysicalExaminationOrdersTableViewCell::PhysicalExaminationOrdersTableViewCell(QObject *parent)
    : TableCellDelegate(parent)
{
    // The fixed height fits the three text lines. The title sits at top+10 with height 24, and the
    // note lines at top+36 and top+58 with height 20 each, so the last one ends at 78 of the 86.
    setRowHeight(86);
}

QString PhysicalExaminationOrdersTableViewCell::resDateText(const QString &resDate)
{
    const QDate date = QDate::fromString(resDate, QStringLiteral("yyyyMMdd"));
    // Any text that does not parse as yyyyMMdd, the empty string included, gives an empty date, so
    // the row shows the label with nothing after it.
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QVariant PhysicalExaminationOrdersTableViewCell::rowData(const CheckupOrder &order, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return order.packageName;
    case ResDateRole:
        return resDateText(order.resDate);
    case AllPriceRole:
        // With no amount the price line shows only its label and the 元 unit.
        return MoneyText::amount(order.allprice).value_or(QString()); // none for no amount
    case StampRole:
        // paintRow hands this value to SvgImage::pixmap as the image to draw.
        return CheckupOrderState::stamp(order.orderStatus);
    default:
        return QVariant();
    }
}

void PhysicalExaminationOrdersTableViewCell::paintRow(QPainter *painter, const QRect &rect,
                                                      const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Theme::cellColor());
    // The stamp is a 64×64 square, 12 in from the right edge and centred vertically. In an 86-high
    // row it starts 11 below the top.
    const QRect stamp(rect.right() - 12 - kStampSize.width(), rect.top() + (rect.height() - kStampSize.height()) / 2,
                      kStampSize.width(), kStampSize.height());
    painter->drawPixmap(stamp, SvgImage::pixmap(index.data(StampRole).toString(), kStampSize));
    const int left = rect.left() + 15;
    // The text column ends 10 short of the stamp. For a row from x=0 that is 375 wide, right() is
    // 374 and the stamp starts at 298, so the width is 298-10-15 = 273.
    const int width = stamp.left() - 10 - left;
    painter->setFont(Theme::font(TextStyle::RowTitle));
    painter->setPen(Theme::textColor());
    painter->drawText(QRect(left, rect.top() + 10, width, 24), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, width));
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(QRect(left, rect.top() + 36, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("体检日期：%1").arg(index.data(ResDateRole).toString()));
    painter->drawText(QRect(left, rect.top() + 58, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("价格：%1元").arg(index.data(AllPriceRole).toString()));
}
