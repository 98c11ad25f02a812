/*
 * Lays out one package item in three columns (number, name and clinical meaning) with dashed rules
 * that the row draws itself, and sizes each row from its clinical text alone.
 */
#include "reports/PhysicalExaminationContentTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr qreal kClinicalWidth = 140.5;
constexpr int kNumWidth = 40;

void dashedRule(QPainter *painter, QPointF from, QPointF to)
{
    QPen pen(Theme::separatorColor(), 1);
    pen.setCapStyle(Qt::RoundCap);
    // Dashes of 4 and gaps of 3, measured in pen widths.
    pen.setDashPattern({4, 3});
    painter->setPen(pen);
    painter->drawLine(from, to);
}
} // namespace

PhysicalExaminationContentTableViewCell::PhysicalExaminationContentTableViewCell(QObject *parent)
    : TableCellDelegate(parent)
{
    // The dashed top rule drawn in paintRow takes the place of the usual separators.
    setSeparatorsShown(false);
}

QVariant PhysicalExaminationContentTableViewCell::rowData(const CheckupPackageItem &item, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return item.num;
    case NameRole:
        return item.itemName;
    case ClinicalRole:
        return item.clinical;
    default:
        return QVariant();
    }
}

int PhysicalExaminationContentTableViewCell::heightFor(const QString &clinical)
{
    const QFontMetricsF metrics(Theme::font(TextStyle::Caption));
    // The box is too tall to clip, so only the wrap width limits the layout; a text measuring 33.2
    // high gives a row of 34 + 27 = 61.
    const QRectF box = metrics.boundingRect(QRectF(0, 0, kClinicalWidth, 100000), Qt::TextWordWrap, clinical);
    return int(qCeil(box.height())) + 27;
}

int PhysicalExaminationContentTableViewCell::heightForRow(const QModelIndex &index) const
{
    return heightFor(index.data(ClinicalRole).toString());
}

void PhysicalExaminationContentTableViewCell::paintRow(QPainter *painter, const QRect &rect,
                                                       const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    // For a row spanning x 0 to 374, the clinical column starts at 374 - 140 - 10 = 224 and the
    // name column at 40, so names get 224 - 40 - 16 = 168 of width.
    const int clinicalLeft = rect.right() - int(kClinicalWidth) - 10;
    const int nameLeft = rect.left() + kNumWidth;
    // Only the top edge gets a rule, so each row's line also closes off the row above.
    dashedRule(painter, rect.topLeft(), rect.topRight());
    dashedRule(painter, QPointF(nameLeft, rect.top()), QPointF(nameLeft, rect.bottom()));
    dashedRule(painter, QPointF(clinicalLeft - 5, rect.top()), QPointF(clinicalLeft - 5, rect.bottom()));

    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Theme::textColor());
    painter->drawText(QRect(rect.left(), rect.top(), kNumWidth, rect.height()), Qt::AlignCenter,
                      index.data().toString());
    painter->drawText(QRect(nameLeft + 6, rect.top() + 13, clinicalLeft - nameLeft - 16, rect.height() - 20),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, index.data(NameRole).toString());
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(QRectF(clinicalLeft, rect.top() + 13, kClinicalWidth, rect.height() - 13),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, index.data(ClinicalRole).toString());
}
