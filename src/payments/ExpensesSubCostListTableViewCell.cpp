/*
 * Paints the expense sheet list through one delegate: category headers, item rows and count rows.
 * data turns a Row into role values for the model, and heightForRow and paintRow read IsCountRole
 * back to tell an item from a count row. Headers are painted by the ExpensesSubCostListHeaderView
 * the screen returns for a section, so open state and text stay with the screen. Section footers
 * are given zero height.
 */
#include "payments/ExpensesSubCostListTableViewCell.h"

#include "models/MoneyText.h"
#include "payments/ExpensesSubCostListFooterView.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>

ExpensesSubCostListTableViewCell::ExpensesSubCostListTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // kItemHeight is only the default; rowsHaveOneHeight is false, so heightForRow decides each
    // row.
    setRowHeight(kItemHeight);
    setSeparatorsShown(false);
}

QVariant ExpensesSubCostListTableViewCell::data(const Row &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        // A count row has no name, so its display text is empty.
        return row.isCount ? QString() : row.item.costName;
    case IsCountRole:
        return row.isCount;
    case UnitRole:
        return row.item.unit;
    case QuantityRole:
        return row.item.quantity;
    // An amount that is no amount shows none.
    case UnitPriceRole:
        return MoneyText::amount(row.item.unitPrice).value_or(QString());
    case AmountRole:
        return MoneyText::amount(row.item.valuationAmount).value_or(QString());
    case CountRole:
        // Stored as qlonglong for QVariant; paintRow converts it back to qsizetype.
        return qlonglong(row.count);
    default:
        return QVariant();
    }
}

int ExpensesSubCostListTableViewCell::heightForRow(const QModelIndex &index) const
{
    // Count rows take the footer view's 44 pixels, items take 66.
    return index.data(IsCountRole).toBool() ? ExpensesSubCostListFooterView::kHeight : kItemHeight;
}

QSize ExpensesSubCostListTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt())) {
    case SectionedListModel::Kind::Header:
        // Width 0 leaves the width to the view; only the height matters.
        return QSize(0, ExpensesSubCostListHeaderView::kHeight);
    case SectionedListModel::Kind::Footer:
        // Section footers take no space; the count row ends an open category instead.
        return QSize(0, 0);
    case SectionedListModel::Kind::Row:
        break;
    }
    return TableCellDelegate::sizeHint(option, index);
}

void ExpensesSubCostListTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const int section = index.data(SectionedListModel::SectionRole).toInt();
    // With no header source, or a null header for the section, the header area is left unpainted.
    if (const ExpensesSubCostListHeaderView *header = m_header ? m_header(section) : nullptr)
        header->paint(painter, rect);
}

void ExpensesSubCostListTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Count rows reuse the footer view's painting and skip the item layout.
    if (index.data(IsCountRole).toBool()) {
        ExpensesSubCostListFooterView::paint(painter, rect, qsizetype(index.data(CountRole).toLongLong()));
        return;
    }
    painter->fillRect(rect, Theme::cellColor());
    // Inside margins of 15 at the sides and 8 at top and bottom, the row splits into halves: name
    // and amount above, unit, quantity and unit price below. At 66 high the inner area is 50, so
    // each half is 25.
    const QRect inner = rect.adjusted(15, 8, -15, -8);
    const int half = inner.height() / 2;
    const QRect top(inner.left(), inner.top(), inner.width(), half);
    const QRect bottom(inner.left(), inner.top() + half, inner.width(), inner.height() - half);
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    const QString amount = index.data(AmountRole).toString();
    // The amount is measured first and 10 more is reserved, so the name is elided to the rest of
    // the top line and never meets the right-aligned amount. With an empty amount only 10 is
    // reserved.
    const int amountWidth = painter->fontMetrics().horizontalAdvance(amount) + 10;
    painter->drawText(
        top.adjusted(0, 0, -amountWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, top.width() - amountWidth));
    painter->setPen(Theme::feeAmountColor());
    painter->drawText(top, Qt::AlignRight | Qt::AlignVCenter, amount);
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::secondaryTextColor());
    // The bottom line splits into thirds. A width of 345 gives 115 each, and the unit price takes
    // the remainder right-aligned.
    const int third = bottom.width() / 3;
    painter->drawText(QRect(bottom.left(), bottom.top(), third, bottom.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("单位：%1").arg(index.data(UnitRole).toString()));
    painter->drawText(QRect(bottom.left() + third, bottom.top(), third, bottom.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("数量：%1").arg(index.data(QuantityRole).toString()));
    painter->drawText(QRect(bottom.left() + 2 * third, bottom.top(), bottom.width() - 2 * third, bottom.height()),
                      Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("单价：%1").arg(index.data(UnitPriceRole).toString()));
    // lineHeight: a half-point rule under each item.
    painter->fillRect(QRectF(rect.left() + 15, rect.bottom() + 0.5, rect.width() - 15, 0.5), Theme::separatorColor());
}
