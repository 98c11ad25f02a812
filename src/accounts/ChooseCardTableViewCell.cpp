/*
 * Turns one SingleCard into role values and paints a row from them. data is the single mapping
 * from card fields to roles. paintRow reads only the model index, so it draws whatever those roles
 * return. Each row is drawn as a rounded card with three text lines and a tick image on the right.
 */
#include "accounts/ChooseCardTableViewCell.h"

#include "accounts/models/CardChoice.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

ChooseCardTableViewCell::ChooseCardTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(reuseIdentifier());
    setRowHeight(kRowHeight);
    setSeparatorsShown(false);
}

QVariant ChooseCardTableViewCell::data(const SingleCard &card, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return card.getCardTypeName();
    case CardHospitalNameRole:
        return card.getHosName();
    case CardNumberRole:
        return card.cardNumber;
    case CardBackImageRole:
        // CardChoice::isTicked picks the image name, which paintRow turns into an SVG resource
        // path.
        return CardChoice::isTicked(card) ? QStringLiteral("image_selected") : QStringLiteral("image_unselected");
    default:
        return QVariant();
    }
}

void ChooseCardTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // The row's own background is the list's, the card sits on it.
    painter->fillRect(rect, Theme::backgroundColor());
    // With the 110-pixel row at y 0, the card spans y 8 to 105, leaving gaps of 8 above and 4
    // below.
    const QRect card = rect.adjusted(12, 8, -12, -4);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(card, 8, 8);
    painter->fillPath(path, Theme::themeColor());

    // The text area spans y 18 to 95 and stops 56 pixels short of the card's right edge, leaving
    // room for the mark.
    const QRect text = card.adjusted(16, 10, -56, -10);
    painter->setPen(Theme::barTextColor());
    painter->setFont(Theme::font(TextStyle::Title));
    // The three lines are 26, 20 and 22 pixels high with 4-pixel gaps: y 18–43, 47–66 and 70–91,
    // all inside the text area.
    const QRect top(text.left(), text.top(), text.width(), 26);
    painter->drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, top.width()));
    painter->setFont(Theme::font(TextStyle::Caption));
    const QRect middle(text.left(), top.bottom() + 4, text.width(), 20);
    painter->drawText(
        middle, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(CardHospitalNameRole).toString(), Qt::ElideRight, middle.width()));
    painter->setFont(Theme::font(TextStyle::Lead));
    const QRect bottom(text.left(), middle.bottom() + 4, text.width(), 22);
    // The card number is drawn without eliding.
    painter->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, index.data(CardNumberRole).toString());

    const QString picture = index.data(CardBackImageRole).toString();
    // The 26-pixel mark starts 40 pixels in from the card's right edge and ends 15 pixels in. The
    // text ends 56 pixels in, so they never overlap.
    const QRect mark(card.right() - 40, card.top() + 12, 26, 26);
    // For example, the role value image_selected becomes :/images/image_selected.svg, rendered at
    // the mark's 26×26 size.
    painter->drawPixmap(mark, SvgImage::pixmap(QStringLiteral(":/images/%1.svg").arg(picture), mark.size()));
}
