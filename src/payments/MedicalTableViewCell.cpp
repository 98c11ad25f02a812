/*
 * Paints one charge item per row: the wrapping name in the left 45 percent, then unit, quantity
 * and amount in three equal columns over the rest. rowData maps a ChargeItem to the display role
 * and the three custom roles. heightForRow measures the wrapped name inside the same nameRect that
 * paintRow draws into, so the row's height and its painted name agree.
 */
#include "payments/MedicalTableViewCell.h"

#include "models/MoneyText.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Space above and below the name text inside a row.
constexpr int kMedicalTop = 12;
constexpr int kMedicalBottom = 14;
} // namespace

MedicalTableViewCell::MedicalTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setSeparatorsShown(true);
}

QVariant MedicalTableViewCell::rowData(const ChargeItem &item, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return item.subCostTypeName;
    case UnitRole:
        return item.units;
    case NumberRole:
        return item.amount;
    case FeeRole:
        // MoneyText::amount gives an optional; without a value the amount column shows an empty
        // string.
        return MoneyText::amount(item.subCost).value_or(QString()); // none for no amount
    default:
        return {};
    }
}

// The height of 10000 lets boundingRect measure every wrapped line; with width 355 the name is
// 355*45/100 - 15 = 144 pixels wide.
QRect MedicalTableViewCell::nameRect(int width) const
{
    // The name takes the left 45 percent; unit, quantity and amount share the rest.
    return QRect(15, kMedicalTop, width * 45 / 100 - 15, 10000);
}

int MedicalTableViewCell::heightForRow(const QModelIndex &index) const
{
    // 355 is the width used while no table view is attached.
    const int width = tableView() ? tableView()->width() : 355;
    const QFontMetrics metrics(Theme::font(TextStyle::Caption));
    const QRect used = metrics.boundingRect(nameRect(width), Qt::TextWordWrap, index.data().toString());
    // Rows are at least 44 high; a name measuring 51 pixels gives 12 + 51 + 14 = 77.
    return qMax(44, kMedicalTop + used.height() + kMedicalBottom);
}

void MedicalTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Theme::textColor());
    // The adjustment brings the 10000-pixel measuring height down to the row's own height.
    const QRect name = nameRect(rect.width()).translated(rect.topLeft()).adjusted(0, 0, 0, rect.height() - 10000);
    painter->drawText(name, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, index.data().toString());
    const int left = rect.left() + rect.width() * 45 / 100;
    // With rect.left 0 and width 355: left is 159 and column is (354 - 15 - 159) / 3 = 60, leaving
    // 15 pixels at the right edge.
    const int column = (rect.right() - 15 - left) / 3;
    const QRect line(left, rect.top(), column, rect.height());
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(line, Qt::AlignCenter, index.data(UnitRole).toString());
    painter->drawText(line.translated(column, 0), Qt::AlignCenter, index.data(NumberRole).toString());
    painter->setPen(Theme::textColor());
    painter->drawText(line.translated(2 * column, 0), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(FeeRole).toString());
    // The separator sits on the row's last pixel line.
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), Theme::separatorColor());
}
