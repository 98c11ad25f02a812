/*
 * Shows a one-column string picker on a picker sheet. The constructor fills a WheelPicker from a
 * StringPickerModel and keeps the model's selection in step with the wheel. show() builds the
 * picker, attaches the done and cancel handlers and opens the sheet from the origin widget.
 * visiblePickers() narrows the sheets on screen down to this class.
 */
#include "platform/ui/ActionSheetStringPicker.h"

#include "platform/ui/WheelPicker.h"

ActionSheetStringPicker::ActionSheetStringPicker(const QString &title, WheelPicker *wheel, const QStringList &rows,
                                                 int initialRow)
    : PickerSheet(wheel, title), m_model(rows, initialRow), m_wheel(wheel)
{
    setObjectName(QStringLiteral("actionSheetStringPicker"));
    // Column 0 is the only column, because show() builds the wheel with 1 column.
    m_wheel->setRows(0, m_model.rows());
    m_wheel->selectRow(0, m_model.selectedRow());
    connect(m_wheel, &WheelPicker::rowSelected, this, [this](int, int row) { m_model.select(row); });
}

ActionSheetStringPicker *ActionSheetStringPicker::show(const QString &title, const QStringList &rows, int initialRow,
                                                       QWidget *origin, DoneHandler done,
                                                       std::function<void()> cancelled)
{
    auto *picker = new ActionSheetStringPicker(title, new WheelPicker(1), rows, initialRow);
    picker->setHandlers(
        [picker, done = std::move(done)] {
            // The callback is skipped while the model's selectedRow() is negative, so "done" never
            // reports a row below 0.
            if (done && picker->m_model.selectedRow() >= 0)
                done(picker->m_model.selectedRow(), picker->m_model.selectedText());
        },
        std::move(cancelled));
    picker->showFrom(origin);
    return picker;
}

QList<ActionSheetStringPicker *> ActionSheetStringPicker::visiblePickers()
{
    QList<ActionSheetStringPicker *> list;
    for (PickerSheet *sheet : PickerSheet::visibleSheets()) {
        // qobject_cast keeps only sheets of this class and drops every other picker sheet.
        if (auto *picker = qobject_cast<ActionSheetStringPicker *>(sheet))
            list.append(picker);
    }
    return list;
}
