/*
 * Keeps its own copy of the picker model and rewrites all three wheels from it after every user
 * choice and every setTimeString, so the model's clamping shows on screen.
 */
#include "platform/ui/YearMonthDayWheel.h"

YearMonthDayWheel::YearMonthDayWheel(const YearMonthDayPickerModel &model, QWidget *parent)
    : WheelPicker(3, parent), m_model(model)
{
    setObjectName(QStringLiteral("yearMonthDayWheel"));
    setColumnStretch(0, 3);
    setColumnStretch(1, 2);
    setColumnStretch(2, 2);
    // reload's own setRows and selectRow emit no rowSelected, so this handler does not recurse.
    connect(this, &WheelPicker::rowSelected, this, [this](int column, int row) {
        m_model.select(column, row);
        reload();
    });
    reload();
}

void YearMonthDayWheel::setTimeString(const QString &text)
{
    m_model.setTimeString(text);
    reload();
}

void YearMonthDayWheel::reload()
{
    for (int column = 0; column < 3; ++column) {
        QStringList texts;
        for (int row = 0; row < m_model.rowCount(column); ++row)
            texts << m_model.rowText(column, row);
        setRows(column, texts);
        selectRow(column, m_model.selectedRow(column));
    }
}
