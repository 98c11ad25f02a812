/*
 * Keeps the selection in range: a row outside the list selects the first, and an empty list
 * selects -1.
 */
#include "platform/ui/StringPickerModel.h"

StringPickerModel::StringPickerModel(QStringList rows, int initialRow) : m_rows(std::move(rows))
{
    select(initialRow);
}

void StringPickerModel::select(int row)
{
    if (m_rows.isEmpty())
        m_selected = -1;
    else
        m_selected = row >= 0 && row < m_rows.size() ? row : 0;
}
