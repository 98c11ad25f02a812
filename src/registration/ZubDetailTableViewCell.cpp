/*
 * Paints hospital rows for a table: rowData gives an AreaHospital's role values, and paintRow and
 * heightForRow read them back by role. A row with IntroductionRole text gets only that text,
 * wrapped, and is sized by introductionHeight. Other rows keep 58 points and show the name, the
 * distance column and the level badge placed by levelBadgeRect.
 */
#include "registration/ZubDetailTableViewCell.h"

#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kZubInset = 15;
// Width of the distance column, taken from the name's space only when a distance is shown.
constexpr int kZubDistanceWidth = 80;
} // namespace

ZubDetailTableViewCell::ZubDetailTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(58);
}

QRect ZubDetailTableViewCell::levelBadgeRect(const QRect &row, const QString &level)
{
    if (level.isEmpty())
        return QRect();
    // The badge lies from 32 to 50 points below the row's top, under the name's band; its width is
    // the text's advance plus 10, so 40 points of text give a 50-point badge.
    const int width = QFontMetrics(Theme::font(TextStyle::Mark)).horizontalAdvance(level) + 10;
    return QRect(row.left() + kZubInset, row.top() + 32, width, 18);
}

QVariant ZubDetailTableViewCell::rowData(const AreaHospital &hospital, int role)
{
    // IntroductionRole, like any role not listed, gives an invalid QVariant here.
    switch (role) {
    case Qt::DisplayRole:
        return hospital.hosName;
    case DistanceRole:
        return hospital.distance;
    case LevelRole:
        return hospital.hosLevelName;
    default:
        return QVariant();
    }
}

int ZubDetailTableViewCell::introductionHeight(const QString &text, int rowWidth, int rowHeight)
{
    // Wraps within the row width less both insets, at least 1 point, with the height left
    // effectively unbounded.
    const QRect bounds = QFontMetrics(Theme::font(TextStyle::Body))
                             .boundingRect(QRect(0, 0, std::max(1, rowWidth - 2 * kZubInset), 100000),
                                           Qt::AlignLeft | Qt::TextWordWrap, text);
    // The 10 covers paintRow's 5-point top and bottom margins: text 60 high gives 70, which beats
    // 58; text 40 high gives 50, and the row keeps 58.
    const int grown = bounds.height() + 10;
    return grown > 44 ? std::max(rowHeight, grown) : rowHeight;
}

int ZubDetailTableViewCell::heightForRow(const QModelIndex &index) const
{
    const QString introduction = index.data(IntroductionRole).toString();
    // Without introduction text, or before a table exists to measure, rows keep the fixed height.
    if (introduction.isEmpty() || !tableView())
        return rowHeight();
    return introductionHeight(introduction, tableView()->width(), rowHeight());
}

void ZubDetailTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Theme::cellColor());
    const QString introduction = index.data(IntroductionRole).toString();
    if (!introduction.isEmpty()) {
        painter->setFont(Theme::font(TextStyle::Body));
        painter->setPen(Theme::textColor());
        painter->drawText(rect.adjusted(kZubInset, 5, -kZubInset, -5),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, introduction);
        return;
    }
    const QString distance = index.data(DistanceRole).toString();
    const int right = rect.right() - kZubInset - (distance.isEmpty() ? 0 : kZubDistanceWidth);
    const QString level = index.data(LevelRole).toString();
    // A hospital without a level has its name across the row's middle.
    const QRect name(rect.left() + kZubInset, level.isEmpty() ? rect.top() : rect.top() + 6,
                     right - rect.left() - kZubInset, level.isEmpty() ? rect.height() : 24);
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    // setFont comes first so the elision uses the body font's widths.
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, name.width()));
    if (!distance.isEmpty()) {
        painter->setFont(Theme::font(TextStyle::Note));
        painter->setPen(Theme::detailTextColor());
        painter->drawText(
            QRect(rect.right() - kZubInset - kZubDistanceWidth, rect.top(), kZubDistanceWidth, rect.height()),
            Qt::AlignRight | Qt::AlignVCenter, distance);
    }
    const QRect badge = levelBadgeRect(rect, level);
    if (badge.isEmpty())
        return;
    QPainterPath path;
    path.addRoundedRect(badge, 3, 3);
    painter->fillPath(path, Theme::themeColor());
    painter->setFont(Theme::font(TextStyle::Mark));
    painter->setPen(Qt::white);
    painter->drawText(badge, Qt::AlignCenter, level);
}
