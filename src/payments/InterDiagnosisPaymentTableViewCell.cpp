#include "payments/InterDiagnosisPaymentTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

InterDiagnosisPaymentTableViewCell::InterDiagnosisPaymentTableViewCell(int headerHeight, bool firstRowRounded,
                                                                       QObject *parent)
    : TableCellDelegate(parent), m_headerHeight(headerHeight), m_firstRowRounded(firstRowRounded)
{
    setRowHeight(44);
    setSeparatorsShown(false);
}

QSize InterDiagnosisPaymentTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(SectionedListModel::KindRole).toInt() == int(SectionedListModel::Kind::Header))
        return QSize(0, m_headerHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void InterDiagnosisPaymentTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::backgroundColor());
    const QStringList parts = index.data().toString().split(QLatin1Char('\n'));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(Theme::systemFont(13));
    const QString date = parts.value(0);
    const int width = painter->fontMetrics().horizontalAdvance(date) + 30;
    const QRect tag(rect.left() + (rect.width() - width) / 2, rect.top() + 10, width, 26);
    QPainterPath pill;
    pill.addRoundedRect(tag, 13, 13);
    painter->fillPath(pill, Theme::reportDayHeaderColor());
    painter->setPen(Theme::barTextColor());
    painter->drawText(tag, Qt::AlignCenter, date);
    const QString hosName = parts.value(1);
    if (hosName.isEmpty() || rect.height() < 60)
        return;
    const QRect bar(rect.left() + 10, tag.bottom() + 8, rect.width() - 20, rect.bottom() - tag.bottom() - 8);
    QPainterPath top;
    top.addRoundedRect(bar.adjusted(0, 0, 0, 5), 5, 5);
    painter->setClipRect(bar);
    painter->fillPath(top, Theme::cellColor());
    painter->setClipping(false);
    painter->fillRect(QRect(bar.left() + 12, bar.bottom(), bar.width() - 24, 1), Theme::separatorColor());
    painter->setPen(Theme::themeColor());
    painter->setFont(Theme::systemFont(15));
    painter->drawText(bar.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, hosName);
}

void InterDiagnosisPaymentTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QRect card = rect.adjusted(10, 0, -10, 0);
    const int row = index.data(SectionedListModel::RowRole).toInt();
    const int section = index.data(SectionedListModel::SectionRole).toInt();
    const auto *model = qobject_cast<const SectionedListModel *>(index.model());
    const bool first = row == 0 && m_firstRowRounded;
    const bool last = model && row == model->rowsInSection(section) - 1;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(card.adjusted(0, first ? 0 : -6, 0, last ? 0 : 6), 5, 5);
    painter->setClipRect(card);
    painter->fillPath(path, Theme::cellColor());
    painter->setClipping(false);
    if (!last)
        painter->fillRect(QRect(card.left() + 12, card.bottom(), card.width() - 24, 1), Theme::separatorColor());
    painter->setFont(Theme::systemFont(15));
    painter->setPen(Theme::textColor());
    painter->drawText(card.adjusted(12, 0, -140, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(card.adjusted(0, 0, -28, 0), Qt::AlignRight | Qt::AlignVCenter, index.data(DoctorRole).toString());
    painter->setPen(QPen(Theme::disclosureColor(), 2));
    const QPoint c(card.right() - 14, card.center().y());
    painter->drawPolyline(QList<QPoint>{c + QPoint(-3, -5), c + QPoint(2, 0), c + QPoint(-3, 5)});
}
