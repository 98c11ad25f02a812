#include "payments/SettlementTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

SettlementTableViewCell::SettlementTableViewCell(int headerHeight, QObject *parent)
    : TableCellDelegate(parent), m_headerHeight(headerHeight)
{
    setRowHeight(45);
    setSeparatorsShown(false);
}

QString SettlementTableViewCell::headerText(const QString &time, const QString &hosName)
{
    return time + QLatin1Char('\n') + hosName;
}

QSize SettlementTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(SectionedListModel::KindRole).toInt() == int(SectionedListModel::Kind::Header))
        return QSize(0, m_headerHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void SettlementTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::backgroundColor());
    const QStringList parts = index.data().toString().split(QLatin1Char('\n'));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(Theme::systemFont(13));
    const QString time = parts.value(0);
    const int width = painter->fontMetrics().horizontalAdvance(time) + 30;
    const QRect tag(rect.left() + (rect.width() - width) / 2, rect.top() + 8, width, 24);
    QPainterPath pill;
    pill.addRoundedRect(tag, 12, 12);
    painter->fillPath(pill, Theme::reportDayHeaderColor());
    painter->setPen(Theme::barTextColor());
    painter->drawText(tag, Qt::AlignCenter, time);
    const QString hosName = parts.value(1);
    if (hosName.isEmpty() || rect.height() < 60)
        return;
    const QRect bar(rect.left() + 10, tag.bottom() + 8, rect.width() - 20, rect.bottom() - tag.bottom() - 8);
    QPainterPath top;
    top.addRoundedRect(bar.adjusted(0, 0, 0, 5), 5, 5);
    painter->setClipRect(bar);
    painter->fillPath(top, Theme::cellColor());
    painter->setClipping(false);
    painter->setPen(Theme::themeColor());
    painter->setFont(Theme::systemFont(15));
    painter->drawText(bar.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, hosName);
}

void SettlementTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QRect card = rect.adjusted(10, 0, -10, 0);
    const int row = index.data(SectionedListModel::RowRole).toInt();
    const auto *model = qobject_cast<const SectionedListModel *>(index.model());
    const int section = index.data(SectionedListModel::SectionRole).toInt();
    const bool last = model && row == model->rowsInSection(section) - 1;
    painter->setRenderHint(QPainter::Antialiasing);
    if (last) {
        // The card's curved bottom end.
        QPainterPath path;
        path.addRoundedRect(card.adjusted(0, -6, 0, 0), 5, 5);
        painter->setClipRect(card);
        painter->fillPath(path, Theme::cellColor());
        painter->setClipping(false);
    } else {
        painter->fillRect(card, Theme::cellColor());
        painter->fillRect(QRect(card.left() + 12, card.bottom(), card.width() - 24, 1), Theme::separatorColor());
    }
    painter->setFont(Theme::systemFont(15));
    painter->setPen(Theme::textColor());
    painter->drawText(card.adjusted(12, 0, -110, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->setPen(Theme::unpaidTextColor());
    painter->drawText(card.adjusted(0, 0, -28, 0), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(SectionedListModel::DetailRole).toString());
    painter->setPen(QPen(Theme::disclosureColor(), 2));
    const QPoint c(card.right() - 14, card.center().y());
    painter->drawPolyline(QList<QPoint>{c + QPoint(-3, -5), c + QPoint(2, 0), c + QPoint(-3, 5)});
}
