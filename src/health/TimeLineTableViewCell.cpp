/*
 * Paints the visit timeline. A vertical line at kLineX runs through every header and row. Each
 * section header gets a badge with its display text, and each visit gets a dot on the line and a
 * rounded card with its type, diagnosis and place. rowData maps a TimelineVisit to the roles
 * paintRow reads, so a visit table model can use it as its data function. sizeHint gives headers
 * kHeaderHeight, and rows keep the fixed kRowHeight set in the constructor.
 */
#include "health/TimeLineTableViewCell.h"

#include "health/models/HealthTimeline.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

TimeLineTableViewCell::TimeLineTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("TimeLineTableViewCell"));
    setRowHeight(kRowHeight);
    setSeparatorsShown(false);
}

QString TimeLineTableViewCell::titleText(const QString &encountTypeName, const QString &diagnosisName)
{
    // Three spaces join the two, so "A" and "B" give "A   B".
    return encountTypeName + QStringLiteral("   ") + diagnosisName;
}

QVariant TimeLineTableViewCell::rowData(const TimelineVisit &visit, int role)
{
    // DisplayRole gives the joined title for plain-text readers; painting uses the separate roles
    // so the type can take its own colour. Any other role gives an empty variant.
    switch (role) {
    case Qt::DisplayRole:
        return titleText(visit.encountTypeName, visit.diagnosisName);
    case EncountTypeRole:
        return visit.encountTypeName;
    case DiagnosisRole:
        return visit.diagnosisName;
    case HospitalRole:
        return HealthTimeline::placeText(visit);
    default:
        return QVariant();
    }
}

QSize TimeLineTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Headers are shorter than visits; everything else keeps the delegate's fixed row height.
    if (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt()) == SectionedListModel::Kind::Header)
        return QSize(0, kHeaderHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void TimeLineTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Painting the line through the header too keeps it unbroken between the visits above and
    // below.
    painter->fillRect(rect, Theme::backgroundColor());
    painter->fillRect(QRect(rect.left() + kLineX, rect.top(), 1, rect.height()), Theme::timelineColor());
    // A 67×15 badge at x + 8 with a 10×5 pointer at x + 24 just beneath it.
    const QRect badge(rect.left() + 8, rect.top(), 67, 15);
    painter->drawPixmap(badge, SvgImage::pixmap(QStringLiteral(":/images/blueBG.svg"), badge.size()));
    painter->setPen(Qt::white);
    painter->setFont(Theme::font(TextStyle::Mark));
    painter->drawText(badge.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    const QRect triangle(rect.left() + 24, badge.bottom() + 1, 10, 5);
    painter->drawPixmap(triangle, SvgImage::pixmap(QStringLiteral(":/images/blueSanJiao.svg"), triangle.size()));
}

void TimeLineTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::backgroundColor());
    painter->fillRect(QRect(rect.left() + kLineX, rect.top(), 1, rect.height()), Theme::timelineColor());
    // save and restore confine antialiasing, the empty pen and the brush to the dot and card. The
    // dot sits 30 pixels down, centred on the one-pixel line by the extra 0.5.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::timelineColor());
    painter->drawEllipse(QPointF(rect.left() + kLineX + 0.5, rect.top() + 30), 4, 4);
    // The card is inset 45 pixels from the left edge, 10 from the right and 8 at top and bottom.
    const QRect card(rect.left() + 45, rect.top() + 8, rect.width() - 55, rect.height() - 16);
    QPainterPath path;
    path.addRoundedRect(card, 5, 5);
    painter->fillPath(path, Theme::cellColor());
    painter->restore();

    // Since QRect::right is left + width - 1, a 300-wide card puts the 9×15 mark at card.left +
    // 275, leaving textWidth 255. Text starts 12 in and so ends 8 pixels before the mark.
    const QRect mark(card.right() - 24, card.center().y() - 7, 9, 15);
    painter->drawPixmap(mark, SvgImage::pixmap(QStringLiteral(":/images/cellImage.svg"), mark.size()));
    const int textWidth = mark.left() - card.left() - 20;

    // The type is drawn unelided in the visit type colour. The diagnosis follows at the type's
    // measured width in black, elided to whatever width remains, floored at 0 when the type alone
    // overflows.
    const QString type = index.data(EncountTypeRole).toString();
    const QString rest = QStringLiteral("   ") + index.data(DiagnosisRole).toString();
    painter->setFont(Theme::font(TextStyle::Note));
    const QRect title(card.left() + 12, card.top() + 12, textWidth, 24);
    painter->setPen(Theme::visitTypeColor());
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter, type);
    const int typeWidth = painter->fontMetrics().horizontalAdvance(type);
    painter->setPen(Qt::black);
    painter->drawText(title.adjusted(typeWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(rest, Qt::ElideRight, std::max(0, title.width() - typeWidth)));
    // The place line sits 8 pixels under the title, grey and elided to the same text width.
    const QRect hospital(card.left() + 12, title.bottom() + 8, textWidth, 22);
    painter->setPen(Theme::secondaryTextColor());
    painter->setFont(Theme::font(TextStyle::Footnote));
    painter->drawText(
        hospital, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(HospitalRole).toString(), Qt::ElideRight, textWidth));
}
