/*
 * Keeps two selected rows over a list of groups and clamps both after every change, so the second
 * row stays inside the chosen group's entries.
 */
#include "platform/ui/DependentPickerModel.h"

#include <QtGlobal>

DependentPickerModel::DependentPickerModel(QList<Group> groups) : m_groups(std::move(groups))
{
    clamp();
}

int DependentPickerModel::rowCount(int column) const
{
    if (column == 0)
        return int(m_groups.size());
    // The second column lists the entries of the group selected in the first column.
    if (column == 1 && m_first >= 0 && m_first < m_groups.size())
        return int(m_groups.at(m_first).second.size());
    return 0;
}

QString DependentPickerModel::rowText(int column, int row) const
{
    if (row < 0 || row >= rowCount(column))
        return QString();
    return column == 0 ? m_groups.at(row).first : m_groups.at(m_first).second.at(row);
}

int DependentPickerModel::selectedRow(int column) const
{
    const int row = column == 0 ? m_first : m_second;
    // An empty column answers -1 instead of the clamped 0.
    return rowCount(column) > 0 ? row : -1;
}

void DependentPickerModel::select(int column, int row)
{
    if (column == 0)
        m_first = row;
    else if (column == 1)
        m_second = row;
    // After a new group is chosen, the second column's count changes, and clamp moves the entry
    // row to the group's last entry when it has run past it.
    clamp();
}

void DependentPickerModel::clamp()
{
    // qMax keeps the upper bound at 0 for an empty column, so qBound always gets a valid range.
    m_first = qBound(0, m_first, qMax(0, rowCount(0) - 1));
    m_second = qBound(0, m_second, qMax(0, rowCount(1) - 1));
}
