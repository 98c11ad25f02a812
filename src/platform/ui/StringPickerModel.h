#pragma once

#include <QString>
#include <QStringList>

// One column of texts with a selected row. The picker starts on the given row
// (the first when it is out of range); only a confirmed choice is handed on,
// so a cancelled picker changes nothing.
class StringPickerModel
{
public:
    explicit StringPickerModel(QStringList rows = {}, int initialRow = 0);

    const QStringList &rows() const { return m_rows; }
    int selectedRow() const { return m_selected; } // -1 when there are no rows
    QString selectedText() const { return m_selected >= 0 ? m_rows.at(m_selected) : QString(); }
    void select(int row);

private:
    QStringList m_rows;
    int m_selected = -1;
};
