/*
 * Paints the day rows of the expense lists, their month headers and the gaps between months
 * through one delegate. rowData turns a Row into role values, and paintRow reads the first, last
 * and badge roles back to decide which parts to draw. Headers go to ExpensesHeaderView, with the
 * section's header text as the month and the hospital from the function set by
 * setHospitalOfSection. The header height set by the screen decides which header layout is drawn.
 */
#include "payments/ExpensesTableViewCell.h"

#include "payments/ExpensesHeaderView.h"
#include "models/MoneyText.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

ExpensesTableViewCell::ExpensesTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(kRowHeight);
    setSeparatorsShown(false);
}

QVariant ExpensesTableViewCell::rowData(const Row &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return row.day.day;
    case CostRole:
        return MoneyText::amount(row.day.cost).value_or(QString()); // none for no amount
    case IsFirstCellRole:
        return row.first;
    case IsLastCellRole:
        return row.last;
    case BadgeRole:
        return row.badge;
    default:
        return QVariant();
    }
}

QSize ExpensesTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt())) {
    case SectionedListModel::Kind::Header:
        // ExpensesHeaderView uses the stacked layout only at 78 or more, so this height picks the
        // layout.
        return QSize(0, m_headerHeight);
    case SectionedListModel::Kind::Footer:
        // A one-pixel footer in the background colour separates months.
        return QSize(0, 1);
    case SectionedListModel::Kind::Row:
        break;
    }
    return TableCellDelegate::sizeHint(option, index);
}

void ExpensesTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const int section = index.data(SectionedListModel::SectionRole).toInt();
    // Without a hospital function the name is empty and no hospital box is drawn.
    ExpensesHeaderView::paint(painter, rect, index.data().toString(), m_hospital ? m_hospital(section) : QString());
}

void ExpensesTableViewCell::paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &) const
{
    painter->fillRect(rect, Theme::backgroundColor());
}

void ExpensesTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Theme::backgroundColor());
    const bool first = index.data(IsFirstCellRole).toBool();
    const bool last = index.data(IsLastCellRole).toBool();
    const int lineX = rect.left() + ExpensesHeaderView::kLineX;
    // grayLine and the strips above (viewTopBG) and below (viewBottonBG) join the rows of a month.
    if (!first)
        painter->fillRect(QRect(lineX, rect.top(), 1, rect.height() / 2), Theme::separatorColor());
    if (!last)
        painter->fillRect(QRect(lineX, rect.center().y(), 1, rect.bottom() - rect.center().y() + 1),
                          Theme::separatorColor());
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::separatorColor());
    painter->drawEllipse(QPoint(lineX, rect.center().y()), 3, 3);

    // viewContainSub: the day and its amount, corners of 5.
    const QRect box(lineX + 16, rect.top() + 5, rect.right() - 12 - lineX - 16, rect.height() - 10);
    QPainterPath path;
    path.addRoundedRect(box, 5, 5);
    painter->fillPath(path, Theme::cellColor());

    int textLeft = box.left() + 12;
    // With a badge the day text moves to 28 past the text start: the badge's width of 20 plus a
    // gap of 8.
    if (index.data(BadgeRole).toBool()) {
        // viewBadge: corners of 3.
        const QRect badge(textLeft, box.center().y() - 9, 20, 18);
        QPainterPath mark;
        mark.addRoundedRect(badge, 3, 3);
        painter->fillPath(mark, Theme::destructiveColor());
        painter->setFont(Theme::font(TextStyle::Mark));
        painter->setPen(Qt::white);
        painter->drawText(badge, Qt::AlignCenter, QStringLiteral("催"));
        textLeft = badge.right() + 8;
    }
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    // The amount takes the right half of the box, ending 12 from its edge; the day text runs from
    // textLeft to the middle.
    const QRect costRect(box.center().x(), box.top(), box.right() - 12 - box.center().x(), box.height());
    painter->drawText(QRect(textLeft, box.top(), costRect.left() - textLeft, box.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->setPen(Theme::feeAmountColor());
    painter->drawText(costRect, Qt::AlignRight | Qt::AlignVCenter, index.data(CostRole).toString());
}
