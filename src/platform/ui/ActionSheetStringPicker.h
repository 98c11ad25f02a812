#pragma once

#include "platform/ui/PickerSheet.h"
#include "platform/ui/StringPickerModel.h"

#include <functional>

class WheelPicker;

// A one-column string picker in a picker sheet, with a title in its bar.
// "完成" hands the chosen row and its text to the callback; "取消" or a tap
// on the dimmed screen changes nothing.
class ActionSheetStringPicker : public PickerSheet
{
    Q_OBJECT
public:
    using DoneHandler = std::function<void(int row, const QString &text)>;

    static ActionSheetStringPicker *show(const QString &title, const QStringList &rows, int initialRow, QWidget *origin,
                                         DoneHandler done, std::function<void()> cancelled = {});

    static QList<ActionSheetStringPicker *> visiblePickers();

    WheelPicker *wheel() const { return m_wheel; }
    const StringPickerModel &model() const { return m_model; }

private:
    ActionSheetStringPicker(const QString &title, WheelPicker *wheel, const QStringList &rows, int initialRow);

    StringPickerModel m_model;
    WheelPicker *m_wheel;
};
