/*
 * Provides the charge-list cell: its static functions map a ChargeRow to a title and a formatted
 * amount, and its painting draws each visit's rows as one card. Only the last row of a section
 * gets rounded corners, and each other row is closed by an inset separator line.
 */
#include "payments/SettlementTableViewCell.h"

#include "models/MoneyText.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

// Rows are always 45 high, and only the header height varies.
SettlementTableViewCell::SettlementTableViewCell(int headerHeight, QObject *parent)
    : OutpatientListTableViewCell(headerHeight, 45, parent)
{ }

QString SettlementTableViewCell::headerText(const QString &time, const QString &hosName)
{
    // The header is the time on one line and the hospital name on the next, which is empty when
    // none is given.
    return time + QLatin1Char('\n') + hosName;
}

QVariant SettlementTableViewCell::rowData(const ChargeRow &charge, int role)
{
    if (role == Qt::DisplayRole)
        return charge.deptName;
    // When MoneyText gives no amount, an empty string is shown.
    if (role == SectionedListModel::DetailRole)
        return MoneyText::amount(charge.totalCost).value_or(QString()); // none for no amount
    return {};
}

QVariant SettlementTableViewCell::visitRowData(const ChargeRow &charge, int role)
{
    if (role == Qt::DisplayRole)
        return charge.costTypeName;
    if (role == SectionedListModel::DetailRole)
        return MoneyText::amount(charge.totalCost).value_or(QString());
    return {};
}

void SettlementTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    paintDateHeader(painter, rect, index, 8, 24, false);
}

void SettlementTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QRect card = rect.adjusted(10, 0, -10, 0);
    const int row = index.data(SectionedListModel::RowRole).toInt();
    const auto *model = qobject_cast<const SectionedListModel *>(index.model());
    const int section = index.data(SectionedListModel::SectionRole).toInt();
    // Without a SectionedListModel no row counts as last, so every row is drawn square with a
    // separator.
    const bool last = model && row == model->rowsInSection(section) - 1;
    painter->setRenderHint(QPainter::Antialiasing);
    if (last) {
        // The card's curved bottom end.
        QPainterPath path;
        // The rounded rect starts 6 above the card and is clipped to the card, so only the bottom
        // corners show round and the top joins the row above.
        path.addRoundedRect(card.adjusted(0, -6, 0, 0), 5, 5);
        painter->setClipRect(card);
        painter->fillPath(path, Theme::cellColor());
        painter->setClipping(false);
    } else {
        painter->fillRect(card, Theme::cellColor());
        // The 1-pixel separator sits on the card's bottom edge, inset 12 on each side.
        painter->fillRect(QRect(card.left() + 12, card.bottom(), card.width() - 24, 1), Theme::separatorColor());
    }
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    // The title stops 110 short of the right edge, leaving room for the amount. The amount is
    // right-aligned 28 from the edge, clear of the disclosure mark.
    painter->drawText(card.adjusted(12, 0, -110, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->setPen(Theme::unpaidTextColor());
    painter->drawText(card.adjusted(0, 0, -28, 0), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(SectionedListModel::DetailRole).toString());
    paintDisclosure(painter, card);
}
