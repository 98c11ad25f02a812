/*
 * Lays out a subclass's sections as one flat list of positions in m_flat, rebuilt from the virtual
 * counts and texts by rebuild. A section gets a header or footer entry only when its text is
 * non-null, so the default texts add none. A collapsed section keeps its header and footer but
 * none of its rows. Wholesale changes go through resetLayout, and appends at the end go through
 * beginAppendRows and endAppendRows, called around the subclass's own change. A change to one row
 * goes through rowChanged.
 */
#include "platform/ui/SectionedListModel.h"

int SectionedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_flat.size());
}

QString SectionedListModel::headerText(int) const
{
    return QString();
}

QString SectionedListModel::footerText(int) const
{
    return QString();
}

SectionedListModel::Position SectionedListModel::position(int flatRow) const
{
    // Out-of-range rows give a default Position, whose section of -1 makes isValid false.
    return flatRow >= 0 && flatRow < m_flat.size() ? m_flat.at(flatRow) : Position{};
}

int SectionedListModel::flatRow(int section, int row) const
{
    // Sections are few; rows within a section are contiguous.
    for (int i = 0; i < m_flat.size();) {
        const Position &at = m_flat.at(i);
        if (at.section < section) {
            ++i;
            continue;
        }
        if (at.section > section)
            return -1;
        if (at.kind == Kind::Header) {
            ++i;
            continue;
        }
        // The first entry past the header is the section's row 0, so the wanted row sits row
        // places further on, checked to still be a row of this section. Example: header at 3, rows
        // at 4 to 6, footer at 7: row 2 gives 4 + 2 = 6. A collapsed section meets its footer or
        // the next section here and gives -1.
        if (at.kind == Kind::Row && row >= 0 && row < rowsInSection(section) && i + row < m_flat.size()
            && m_flat.at(i + row).section == section && m_flat.at(i + row).kind == Kind::Row)
            return i + row;
        return -1;
    }
    return -1;
}

int SectionedListModel::itemCount() const
{
    return m_items;
}

bool SectionedListModel::onlyRows() const
{
    return m_flat.size() == m_items;
}

QVariant SectionedListModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects invalid indexes, indexes with a parent and rows beyond rowCount, so
    // m_flat.at below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Position at = m_flat.at(index.row());
    switch (role) {
    case KindRole:
        return int(at.kind);
    case SectionRole:
        return at.section;
    case RowRole:
        return at.kind == Kind::Row ? QVariant(at.row) : QVariant();
    case CollapsedRole:
        return at.kind == Kind::Header ? QVariant(isCollapsed(at.section)) : QVariant();
    default:
        break;
    }
    // Headers and footers answer only the display role, with their texts; every other role of a
    // plain row goes to rowData.
    if (at.kind == Kind::Header)
        return role == Qt::DisplayRole ? QVariant(headerText(at.section)) : QVariant();
    if (at.kind == Kind::Footer)
        return role == Qt::DisplayRole ? QVariant(footerText(at.section)) : QVariant();
    return rowData(at.section, at.row, role);
}

Qt::ItemFlags SectionedListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void SectionedListModel::setCollapsed(int section, bool collapsed)
{
    // Out-of-range sections and unchanged states return before any reset, so views are not reset
    // for nothing.
    if (section < 0 || section >= sectionCount() || collapsed == isCollapsed(section))
        return;
    if (collapsed)
        m_collapsed.insert(section);
    else
        m_collapsed.remove(section);
    // Collapsing changes which rows exist, so the model is reset, keeping the other sections'
    // collapsed state.
    resetLayout(true);
}

void SectionedListModel::resetLayout(bool keepCollapsed)
{
    beginResetModel();
    if (!keepCollapsed)
        m_collapsed.clear();
    rebuild();
    endResetModel();
}

void SectionedListModel::rebuild()
{
    m_flat.clear();
    m_items = 0;
    const int sections = sectionCount();
    // Only collapsed marks for sections below sectionCount are carried over, so marks for sections
    // that no longer exist are dropped.
    QSet<int> stillCollapsed;
    for (int section = 0; section < sections; ++section) {
        const bool collapsed = m_collapsed.contains(section);
        if (collapsed)
            stillCollapsed.insert(section);
        const int rows = rowsInSection(section);
        m_items += rows;
        // isNull, not isEmpty: an empty but non-null text still gives a header row.
        if (!headerText(section).isNull())
            m_flat.append({Kind::Header, section, -1});
        if (!collapsed)
            for (int row = 0; row < rows; ++row)
                m_flat.append({Kind::Row, section, row});
        if (!footerText(section).isNull())
            m_flat.append({Kind::Footer, section, -1});
    }
    m_collapsed = stillCollapsed;
}

void SectionedListModel::beginAppendRows(int count)
{
    // -1 below marks the reset path, so endAppendRows must rebuild instead of inserting.
    m_appending = count;
    // Rows go after the last section's last row, before its footer. A model
    // that cannot take them in place (no section, collapsed) resets instead.
    const int section = sectionCount() - 1;
    if (count <= 0 || section < 0 || isCollapsed(section)) {
        m_appending = -1;
        beginResetModel();
        return;
    }
    // Insert at the end of the flat list, or one before it when the last section has a footer.
    // Example: 10 entries ending in a footer, 2 rows → rows 9 and 10.
    int at = int(m_flat.size());
    if (!footerText(section).isNull())
        --at;
    beginInsertRows(QModelIndex(), at, at + count - 1);
}

void SectionedListModel::endAppendRows()
{
    if (m_appending < 0) {
        rebuild();
        endResetModel();
        m_appending = 0;
        return;
    }
    const int section = sectionCount() - 1;
    int at = int(m_flat.size());
    if (!footerText(section).isNull())
        --at;
    // The subclass has already added the rows, so they are the last m_appending of the section: 5
    // rows after adding 2 gives rows 3 and 4.
    const int first = rowsInSection(section) - m_appending;
    for (int i = 0; i < m_appending; ++i)
        m_flat.insert(at + i, Position{Kind::Row, section, first + i});
    m_items += m_appending;
    m_appending = 0;
    endInsertRows();
}

void SectionedListModel::rowChanged(int section, int row)
{
    const int flat = flatRow(section, row);
    // A row of a collapsed section has no flat row and sends no signal.
    if (flat >= 0)
        emit dataChanged(index(flat), index(flat));
}
