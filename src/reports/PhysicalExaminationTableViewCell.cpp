/*
 * Draws one checkup package row of a table and supplies the texts it shows. rowData turns a
 * CheckupPackage into a text for each role, with the price going through priceText. paintRow reads
 * those role texts back from the model index and draws a fixed layout: a placeholder picture on
 * the left, then the name, the fitting people, the three-coloured price and an introduction of up
 * to three lines.
 */
#include "reports/PhysicalExaminationTableViewCell.h"

#include "models/MoneyText.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {
// Gap left of the picture, between the picture and the text column, and right of the text column.
constexpr int kPackageMargin = 12;
const QSize kPackagePictureSize(80, 80);
} // namespace

PhysicalExaminationTableViewCell::PhysicalExaminationTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // Fixed height that the drawn layout fits inside: the introduction box ends at top + 82 + 54 =
    // 136 of the 145.
    setRowHeight(145);
}

QString PhysicalExaminationTableViewCell::priceText(const QString &price)
{
    // A price that is no amount shows none.
    const std::optional<QString> amount = MoneyText::amount(price);
    // The amount is what MoneyText::amount returns; when it returns nothing, only the caption is
    // kept, so the row shows "售价：" without a number or unit.
    return amount ? QStringLiteral("售价：%1元").arg(*amount) : QStringLiteral("售价：");
}

// Any role other than these four gives an empty QVariant, so paintRow draws an empty text for it.
QVariant PhysicalExaminationTableViewCell::rowData(const CheckupPackage &package, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return package.packageName;
    case SexRole:
        return QStringLiteral("适用对象：%1").arg(package.fitPeople);
    case PriceRole:
        return priceText(package.price);
    case TipRole:
        return QStringLiteral("健康导语：%1").arg(package.introduce);
    default:
        return QVariant();
    }
}

void PhysicalExaminationTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Theme::cellColor());
    const QRect picture(rect.left() + kPackageMargin, rect.top() + 14, kPackagePictureSize.width(),
                        kPackagePictureSize.height());
    // The picture is always the same placeholder and never one from the package.
    painter->drawPixmap(picture,
                        SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"), kPackagePictureSize));

    // The text column starts after the picture: rect.left() + 12 + 80 + 12 = rect.left() + 104,
    // and ends 12 before the right edge.
    const int left = picture.right() + 1 + kPackageMargin;
    const int width = rect.right() - kPackageMargin - left;
    // Draws one text block in the text column at the given top and height. The text is elided to
    // lines × column width − 20 pixels and then word-wrapped, so with lines = 3 it may fill about
    // three lines before it ends in an ellipsis.
    auto line = [&](int top, int height, const QFont &font, const QColor &color, const QString &text, int lines) {
        painter->setFont(font);
        painter->setPen(color);
        const QRect box(left, top, width, height);
        painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, box.width() * lines - 20));
    };
    line(rect.top() + 10, 22, Theme::font(TextStyle::RowTitle), Theme::textColor(), index.data().toString(), 1);
    line(rect.top() + 36, 20, Theme::font(TextStyle::Note), Theme::secondaryTextColor(), index.data(SexRole).toString(),
         1);

    // The price: caption in the text colour, the amount blue, the unit grey.
    const QString price = index.data(PriceRole).toString();
    // Splits the price text at the first "：" and the last "元". For "售价：120.00元", colon is 3 and
    // unit is 9, so the parts are "售价：", "120.00" and "元".
    const int colon = price.indexOf(QStringLiteral("：")) + 1;
    const int unit = price.lastIndexOf(QStringLiteral("元"));
    painter->setFont(Theme::font(TextStyle::Note));
    const QFontMetrics metrics = painter->fontMetrics();
    int x = left;
    const QRect priceBox(left, rect.top() + 58, width, 20);
    const QList<QPair<QString, QColor>> parts{{price.left(colon), Theme::secondaryTextColor()},
                                              {price.mid(colon, unit - colon), Theme::checkupPriceColor()},
                                              {price.mid(unit), Theme::checkupUnitColor()}};
    for (const auto &part : parts) {
        painter->setPen(part.second);
        painter->drawText(QRect(x, priceBox.top(), priceBox.right() - x, priceBox.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, part.first);
        // Each part starts where the one before ended, measured with the Note font set just above.
        x += metrics.horizontalAdvance(part.first);
    }
    // The introduction gets the 54-pixel box below the price and up to three lines.
    line(rect.top() + 82, 54, Theme::font(TextStyle::Note), Theme::mutedTextColor(), index.data(TipRole).toString(), 3);
}
