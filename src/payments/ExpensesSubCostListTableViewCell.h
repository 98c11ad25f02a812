#pragma once

#include "payments/ExpensesSubCostListHeaderView.h"
#include "payments/models/Subcostlist.h"
#include "platform/ui/TableCellDelegate.h"

#include <functional>

// The rows of an expense sheet: category headers (ExpensesSubCostListHeaderView),
// item rows with name, unit, quantity, unit price and amount, and the count
// row after an open category's items. No row shows a selection highlight.
class ExpensesSubCostListTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    // A row of a category: an item, or the count row after the items.
    struct Row
    {
        Subcostlist item;
        bool isCount = false;
        qsizetype count = 0;
    };
    enum Role { IsCountRole = Qt::UserRole + 1, UnitRole, QuantityRole, UnitPriceRole, AmountRole, CountRole };
    static constexpr int kItemHeight = 66;

    explicit ExpensesSubCostListTableViewCell(QObject *parent = nullptr);

    // The header of a section, as the screen keeps it.
    void setHeaderOfSection(std::function<const ExpensesSubCostListHeaderView *(int section)> header)
    {
        m_header = std::move(header);
    }

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QVariant data(const Row &row, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    std::function<const ExpensesSubCostListHeaderView *(int)> m_header;
};
