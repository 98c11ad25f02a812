/*
 * Paints one choice row from the model index alone. A row whose check state is Checked may get a
 * tint, the mark image on the right is chosen by that state, and the display text sits to its
 * left. The public constructor makes the tinting level row; subclasses pass their own marks.
 */
#include "messages/EvaluateTableViewCell.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {
constexpr int kMarkSize = 20;
} // namespace

EvaluateTableViewCell::EvaluateTableViewCell(QObject *parent)
    : EvaluateTableViewCell(QStringLiteral(":/images/ChooseCardCheck_YES.svg"),
                            QStringLiteral(":/images/ChooseCardCheck_NO.svg"), true, parent)
{ }

EvaluateTableViewCell::EvaluateTableViewCell(const QString &chosenImage, const QString &unchosenImage, bool tintsChosen,
                                             QObject *parent)
    : TableCellDelegate(parent), m_chosenImage(chosenImage), m_unchosenImage(unchosenImage), m_tintsChosen(tintsChosen)
{
    setRowHeight(Theme::rowHeight());
}

void EvaluateTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const bool chosen = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (chosen && m_tintsChosen)
        painter->fillRect(rect, Theme::chosenRowColor());
    // The 20-point mark sits 15 points in from the right and is centred vertically. The text stops
    // 50 points short of the right edge (30 plus 20), so it stays clear of the mark.
    const QRect mark(rect.right() - 15 - kMarkSize, rect.center().y() - kMarkSize / 2, kMarkSize, kMarkSize);
    painter->drawPixmap(mark, SvgImage::pixmap(chosen ? m_chosenImage : m_unchosenImage, mark.size()));
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    painter->drawText(rect.adjusted(15, 0, -(30 + kMarkSize), 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
}
