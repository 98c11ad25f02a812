/*
 * Two wheels driven by a DependentPickerModel copy. Every selection updates the model and reloads
 * both wheels, so the second wheel follows the chosen group.
 */
#include "platform/ui/DependentWheel.h"

DependentWheel::DependentWheel(const DependentPickerModel &model, QWidget *parent)
    : WheelPicker(2, parent), m_model(model)
{
    setObjectName(QStringLiteral("dependentWheel"));
    connect(this, &WheelPicker::rowSelected, this, [this](int column, int row) {
        m_model.select(column, row);
        reload();
    });
    reload();
}

void DependentWheel::reload()
{
    for (int column = 0; column < 2; ++column) {
        QStringList texts;
        for (int row = 0; row < m_model.rowCount(column); ++row)
            texts << m_model.rowText(column, row);
        setRows(column, texts);
        // The selection follows the model's clamped rows, which is -1 for an empty column.
        selectRow(column, m_model.selectedRow(column));
    }
}
