#pragma once

#include "payments/models/ExpenseDay.h"
#include "platform/ui/TableCellDelegate.h"

#include <functional>

// A day of the expense lists on the time line: the day and its amount in a
// rounded box, the dunning badge where the row asks for it. Headers are the
// month headers (ExpensesHeaderView); the hospital of a section comes from
// the screen. Rows show no selection highlight.
class ExpensesTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role {
        CostRole = Qt::UserRole + 1, // lblCost, already written
        IsFirstCellRole,             // hides the strip above and the line
        IsLastCellRole,              // hides the strip below
        BadgeRole,                   // viewBadge shown
    };
    static constexpr int kRowHeight = 56;

    // A day as its list shows it.
    struct Row
    {
        ExpenseDay day;
        bool first = false; // the month's first row where the first row draws the card's top end
        bool last = false;
        bool badge = false; // a dunning notice
    };
    static QVariant rowData(const Row &row, int role);

    explicit ExpensesTableViewCell(QObject *parent = nullptr);

    // The header height (78 in the region build, 48 in the single-hospital build).
    void setHeaderHeight(int height) { m_headerHeight = height; }
    int headerHeight() const { return m_headerHeight; }
    // lblHosName of a section (lblMonth is the section's header text).
    void setHospitalOfSection(std::function<QString(int section)> hospital) { m_hospital = std::move(hospital); }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    int m_headerHeight = 78;
    std::function<QString(int)> m_hospital;
};
