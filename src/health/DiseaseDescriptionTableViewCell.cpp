/*
 * Draws the rows of the disease history lists. A header row's text joins a date, a name and a
 * source, and is drawn as a coloured strip. A text row wraps its description and, when the tag is
 * 2, adds a status at the bottom right. Plain rows use the base drawing. The static row-data
 * helpers mark which rows are plain, and each row's height follows from that mark and its wrapped
 * text.
 */
#include "health/DiseaseDescriptionTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QListView>
#include <QPainter>

namespace {
// Joins the three header parts; a part that itself holds this character splits into more than
// three, and the header then draws only its background.
constexpr QChar kSeparator(0x1f);

QRect textBox(int width)
{
    // The text width is the row width less 20, and never under 1; the 1000 height only bounds the
    // measuring.
    return QRect(0, 0, std::max(1, width - 20), 1000);
}
} // namespace

DiseaseDescriptionTableViewCell::DiseaseDescriptionTableViewCell(int tag, QObject *parent)
    : TableCellDelegate(parent), m_tag(tag)
{
    setObjectName(reuseIdentifier());
}

QVariant DiseaseDescriptionTableViewCell::rowData(const HistoryEntry &entry, HistoryList::Kind kind, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return HistoryList::descriptionText(entry, kind);
    // Description rows are not plain, so their height follows their wrapped text.
    case PlainRowRole:
        return false;
    default:
        return QVariant();
    }
}

QVariant DiseaseDescriptionTableViewCell::drugRowData(const DrugEntity &drug, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return drug.drugName;
    case PlainRowRole:
        // Drug rows are plain, so they get the fixed height of 44.
        return true;
    default:
        return QVariant();
    }
}

QString DiseaseDescriptionTableViewCell::headerText(const QString &date, const QString &name, const QString &source)
{
    return QStringList{date, name, source}.join(kSeparator);
}

int DiseaseDescriptionTableViewCell::heightForText(const QString &text, int width) const
{
    const QFontMetrics metrics(Theme::font(TextStyle::Lead));
    const int h = metrics.boundingRect(textBox(width), Qt::TextWordWrap, text).height();
    // Tag 2 adds 32 more for the status line: text 40 high gives a row of 94, and 62 otherwise.
    return h + (m_tag == 2 ? 54 : 22);
}

int DiseaseDescriptionTableViewCell::heightForRow(const QModelIndex &index) const
{
    if (index.data(PlainRowRole).toBool())
        return 44;
    // Without a table view, a width of 375 is used for measuring.
    const int width = tableView() ? tableView()->listView()->viewport()->width() : 375;
    return heightForText(index.data().toString(), width);
}

QSize DiseaseDescriptionTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt()) == SectionedListModel::Kind::Header)
        return QSize(0, index.data().toString().isEmpty() ? 10 : 30);
    return TableCellDelegate::sizeHint(option, index);
}

void DiseaseDescriptionTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::backgroundColor());
    const QStringList parts = index.data().toString().split(kSeparator);
    if (parts.size() != 3)
        return;
    const QRect strip(rect.left(), rect.top() + 10, rect.width(), 20);
    painter->fillRect(strip, Theme::healthStripColor());
    painter->setPen(Theme::healthStripTextColor());
    painter->setFont(Theme::font(TextStyle::Note));
    const QFontMetrics metrics = painter->fontMetrics();
    const QRect date(strip.left() + 10, strip.top(), 80, 20);
    const QRect name(strip.left() + 95, strip.top(), 110, 20);
    // The source box runs from 210 in to 10 short of the strip's right edge, and is never less
    // than 0 wide.
    const QRect source(strip.left() + 210, strip.top(), std::max(0, strip.width() - 220), 20);
    painter->drawText(date, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(parts.at(0), Qt::ElideRight, date.width()));
    painter->drawText(name, Qt::AlignCenter, metrics.elidedText(parts.at(1), Qt::ElideRight, name.width()));
    painter->drawText(source, Qt::AlignRight | Qt::AlignVCenter,
                      metrics.elidedText(parts.at(2), Qt::ElideRight, source.width()));
}

void DiseaseDescriptionTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    if (index.data(PlainRowRole).toBool()) {
        TableCellDelegate::paintRow(painter, rect, index);
        return;
    }
    painter->setPen(Theme::textColor());
    painter->setFont(Theme::font(TextStyle::Lead));
    // The text starts 10 in and 11 down, matching the 20 that heightForText takes off the width
    // and the 22 it adds to the height.
    const QRect text(rect.left() + 10, rect.top() + 11, rect.width() - 20, rect.height() - 11);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, index.data().toString());
    if (m_tag == 2) {
        painter->setPen(Theme::themeColor());
        // The status sits in a 200 by 21 box, 10 from the right and bottom edges, inside the extra
        // height that tag 2 reserves.
        painter->drawText(QRect(rect.right() - 210, rect.bottom() - 31, 200, 21), Qt::AlignRight | Qt::AlignVCenter,
                          index.data(LabelStatusRole).toString());
    }
}
