/*
 * Sizes and paints the rows of the reminder detail table. Each row's record is read from the model
 * under RowRecordRole, and its kind picks both the height (heightForRow) and the static cell that
 * paints it (paintRow), so a new kind needs a case in both switches. Header and footer rows are
 * told apart by the sectioned model's KindRole. All of them are plain 10 pixel gaps in the
 * background colour, except the header of kRemarkSection, which is 29 high and carries the "备注"
 * title with a bar under it. Remark heights depend on the viewport width, because remark text
 * wraps.
 */
#include "messages/MedicationReminderDetailCellDelegate.h"

#include "messages/MedicationReminderDetailHospitalNameTableViewCell.h"
#include "messages/MedicationReminderDetailRow.h"
#include "messages/MedicationReminderDetailTitleValueTableViewCell.h"
#include "messages/MedicationReminderDurationTableViewCell.h"
#include "messages/MedicationReminderRemarkTableViewCell.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QListView>
#include <QPainter>

namespace {
// Height in pixels of every gap header and of every footer.
constexpr int kDetailGap = 10;
// 26 pixels for the title's line plus 3 for the bar under it; paintHeader draws both at exactly
// these offsets.
constexpr int kDetailRemarkHeader = 29;

// A row with nothing under RowRecordRole yields a default record: kind TitleValue, with empty
// title and value.
MedicationReminderDetailRow detailRowOf(const QModelIndex &index)
{
    return index.data(MedicationReminderDetailCellDelegate::RowRecordRole).value<MedicationReminderDetailRow>();
}
} // namespace

MedicationReminderDetailCellDelegate::MedicationReminderDetailCellDelegate(QObject *parent) : TableCellDelegate(parent)
{ }

int MedicationReminderDetailCellDelegate::rowWidth() const
{
    // The width that wrapping text is measured against. Before the delegate has a table view, it
    // falls back to 375.
    return tableView() ? tableView()->listView()->viewport()->width() : 375;
}

int MedicationReminderDetailCellDelegate::heightForRow(const QModelIndex &index) const
{
    const MedicationReminderDetailRow row = detailRowOf(index);
    switch (row.kind) {
    case MedicationReminderDetailRow::Kind::HospitalName:
        return MedicationReminderDetailHospitalNameTableViewCell::kRowHeight;
    case MedicationReminderDetailRow::Kind::Remark:
        return MedicationReminderRemarkTableViewCell::calculateHeight(row.value, rowWidth());
    case MedicationReminderDetailRow::Kind::Duration:
        return MedicationReminderDurationTableViewCell::kRowHeight;
    // TitleValue leaves the switch, because its height depends on where the row sits rather than
    // on its kind.
    case MedicationReminderDetailRow::Kind::TitleValue:
        break;
    }
    // The drug's name wraps; the other titles fit one line.
    if (index.data(SectionedListModel::SectionRole).toInt() == 1
        && index.data(SectionedListModel::RowRole).toInt() == 0)
        return std::max(MedicationReminderDetailTitleValueTableViewCell::kRowHeight,
                        MedicationReminderRemarkTableViewCell::calculateHeight(row.title, rowWidth()));
    // Every other title-value row has the fixed height of 44.
    return MedicationReminderDetailTitleValueTableViewCell::kRowHeight;
}

QSize MedicationReminderDetailCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only header and footer rows are sized here, and ordinary rows go to the base class. For
    // example, the header of section 4 gets 29 and the header of section 1 gets 10.
    const auto kind = SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt());
    const int section = index.data(SectionedListModel::SectionRole).toInt();
    if (kind == SectionedListModel::Kind::Header)
        return QSize(0, section == kRemarkSection ? kDetailRemarkHeader : kDetailGap);
    if (kind == SectionedListModel::Kind::Footer)
        return QSize(0, kDetailGap);
    return TableCellDelegate::sizeHint(option, index);
}

void MedicationReminderDetailCellDelegate::paintRow(QPainter *painter, const QRect &rect,
                                                    const QModelIndex &index) const
{
    // Set once here for whichever cell paints the row, since the cells themselves do not set it.
    painter->setRenderHint(QPainter::Antialiasing);
    const MedicationReminderDetailRow row = detailRowOf(index);
    switch (row.kind) {
    case MedicationReminderDetailRow::Kind::HospitalName:
        MedicationReminderDetailHospitalNameTableViewCell::paint(painter, rect, row);
        break;
    case MedicationReminderDetailRow::Kind::TitleValue:
        MedicationReminderDetailTitleValueTableViewCell::paint(painter, rect, row);
        break;
    case MedicationReminderDetailRow::Kind::Duration:
        MedicationReminderDurationTableViewCell::paint(painter, rect, row);
        break;
    case MedicationReminderDetailRow::Kind::Remark:
        MedicationReminderRemarkTableViewCell::paint(painter, rect, row);
        break;
    }
}

void MedicationReminderDetailCellDelegate::paintHeader(QPainter *painter, const QRect &rect,
                                                       const QModelIndex &index) const
{
    // Headers of all other sections are blank gaps that separate the groups.
    if (index.data(SectionedListModel::SectionRole).toInt() != kRemarkSection) {
        painter->fillRect(rect, Theme::backgroundColor());
        return;
    }
    // "备注" with a theme-coloured bar under it, as wide as the word.
    painter->fillRect(rect, Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::emphasisTextColor());
    // Measured after setFont, so the bar matches the word's width in the Body font.
    const int width = painter->fontMetrics().horizontalAdvance(remarkTitle());
    const QRect label(rect.left() + 15, rect.top(), width, 26);
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter, remarkTitle());
    // The bar fills rows 26 to 28 of the 29-high header, directly under the 26-high title line.
    painter->fillRect(QRect(label.left(), rect.top() + 26, width, 3), Theme::themeColor());
    painter->setPen(Theme::separatorColor());
    // A separator along the header's last pixel row, between the title and the remark's cell.
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

// Footers are plain gaps in the background colour.
void MedicationReminderDetailCellDelegate::paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &) const
{
    painter->fillRect(rect, Theme::backgroundColor());
}
