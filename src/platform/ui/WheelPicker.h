#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QListWidget;
class WheelColumn;

// Side-by-side wheels of texts, one selected row each. Rows and what depends
// on what come from a picker model; the wheel only shows and reports.
class WheelPicker : public QWidget
{
    Q_OBJECT
public:
    explicit WheelPicker(int columns = 1, QWidget *parent = nullptr);

    int columnCount() const { return int(m_columns.size()); }
    // Keeps the selected row where the new rows have it, else the last row.
    void setRows(int column, const QStringList &rows);
    QStringList rows(int column) const;
    void selectRow(int column, int row);
    int selectedRow(int column) const;
    void setColumnStretch(int column, int stretch);

    QListWidget *columnView(int column) const;

signals:
    // Only for a user's choice, not for selectRow().
    void rowSelected(int column, int row);

private:
    QList<WheelColumn *> m_columns;
    bool m_updating = false;
};
