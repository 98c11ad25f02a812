/*
 * Draws one patient per table row: data hands a Row's fields out by role, and paintRow reads them
 * back through the model index to paint the name with the sex at its right, then three caption
 * lines for ID card, mobile number and patient card.
 */
#include "accounts/PatientTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

PatientTableViewCell::PatientTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(reuseIdentifier());
    setRowHeight(kRowHeight);
}

QVariant PatientTableViewCell::data(const Row &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return row.labelName;
    case LabelSexRole:
        return row.labelSex;
    case LabelIdCardRole:
        return row.labelIdCard;
    case LabelPhoneRole:
        return row.labelPhone;
    case LabelCardNumberRole:
        return row.labelCardNumber;
    case LabelCardTypeRole:
        return row.labelCardType;
    default:
        return QVariant();
    }
}

void PatientTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QRect content = rect.adjusted(15, 12, -15, -12);
    painter->setPen(Theme::textColor());
    painter->setFont(Theme::font(TextStyle::Title));
    // The name leaves 60 pixels on the right for the sex and is elided to fit.
    const QRect name(content.left(), content.top(), content.width() - 60, 24);
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, name.width()));
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(QRect(content.right() - 60, content.top(), 60, 24), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(LabelSexRole).toString());

    // The third line's title is the row's card type, with the card number as its value.
    const QList<std::pair<QString, int>> lines{{QStringLiteral("身份证"), LabelIdCardRole},
                                               {QStringLiteral("手机号码"), LabelPhoneRole},
                                               {index.data(LabelCardTypeRole).toString(), LabelCardNumberRole}};
    // Lines stack from the name's bottom: with content starting at y 12, the name's bottom is 35,
    // the first line spans 43 to 64, and the next starts at 68.
    int top = name.bottom() + 8;
    painter->setFont(Theme::font(TextStyle::Caption));
    for (const auto &[title, role] : lines) {
        const QRect line(content.left(), top, content.width(), 22);
        painter->setPen(Theme::mutedTextColor());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
        painter->setPen(Theme::textColor());
        painter->drawText(line.adjusted(80, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data(role).toString());
        top = line.bottom() + 4;
    }
}
