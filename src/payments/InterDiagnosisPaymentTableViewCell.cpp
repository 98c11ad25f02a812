/*
 * Paints the visit rows so that each date's rows form one card. Each row fills a rounded rectangle
 * clipped to its own area, so curves show only at the ends of a date's run. Each row writes the
 * department on the left and the doctor on the right, ahead of the disclosure mark. rowData
 * supplies the two texts by role, and headers are drawn by the base class's date header.
 */
#include "payments/InterDiagnosisPaymentTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

InterDiagnosisPaymentTableViewCell::InterDiagnosisPaymentTableViewCell(int headerHeight, bool firstRowRounded,
                                                                       QObject *parent)
    : OutpatientListTableViewCell(headerHeight, 44, parent), m_firstRowRounded(firstRowRounded)
{ }

QVariant InterDiagnosisPaymentTableViewCell::rowData(const VisitRecord &visit, int role)
{
    // Any other role gets an invalid QVariant.
    if (role == Qt::DisplayRole)
        return visit.deptName;
    if (role == DoctorRole)
        return visit.docName;
    return {};
}

void InterDiagnosisPaymentTableViewCell::paintHeader(QPainter *painter, const QRect &rect,
                                                     const QModelIndex &index) const
{
    paintDateHeader(painter, rect, index, 10, 26, true);
}

void InterDiagnosisPaymentTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // The card is inset 10 px from each side of the row.
    const QRect card = rect.adjusted(10, 0, -10, 0);
    const int row = index.data(SectionedListModel::RowRole).toInt();
    const int section = index.data(SectionedListModel::SectionRole).toInt();
    const auto *model = qobject_cast<const SectionedListModel *>(index.model());
    const bool first = row == 0 && m_firstRowRounded;
    const bool last = model && row == model->rowsInSection(section) - 1;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // At each edge that is not an end of the card, the rounded rectangle reaches 6 px past the
    // row. Clipping to the card then cuts those corners off, so a middle row looks square. Only
    // the first row's top (when m_firstRowRounded is set) and the last row's bottom show the 5 px
    // curve.
    path.addRoundedRect(card.adjusted(0, first ? 0 : -6, 0, last ? 0 : 6), 5, 5);
    painter->setClipRect(card);
    painter->fillPath(path, Theme::cellColor());
    painter->setClipping(false);
    // A 1 px separator, inset 12 px on each side, sits at the bottom of every row except a
    // section's last.
    if (!last)
        painter->fillRect(QRect(card.left() + 12, card.bottom(), card.width() - 24, 1), Theme::separatorColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    // The department text leaves 140 px on the right for the doctor, whose text ends 28 px short
    // of the card's edge to leave room for the disclosure mark.
    painter->drawText(card.adjusted(12, 0, -140, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(card.adjusted(0, 0, -28, 0), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(DoctorRole).toString());
    paintDisclosure(painter, card);
}
