#pragma once

#include "platform/ui/OverlayView.h"
#include "platform/ui/StringPickerModel.h"

#include <QPointer>
#include <functional>

class PickerInputView;
class WheelPicker;
class QLabel;

// A one-column string picker rising from the bottom of the window over a
// dimmed screen, with a title in its bar. "完成" hands the chosen row and its
// text to the callback; "取消" or a tap on the dimmed screen closes it and
// changes nothing. Closes and deletes itself either way.
class ActionSheetStringPicker : public OverlayView
{
    Q_OBJECT
public:
    using DoneHandler = std::function<void(int row, const QString &text)>;

    static ActionSheetStringPicker *show(const QString &title, const QStringList &rows, int initialRow,
                                         QWidget *origin, DoneHandler done,
                                         std::function<void()> cancelled = {});

    static QList<ActionSheetStringPicker *> visiblePickers();

    QString title() const;
    WheelPicker *wheel() const { return m_wheel; }
    PickerInputView *inputView() const { return m_input; }
    const StringPickerModel &model() const { return m_model; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ActionSheetStringPicker(const QString &title, const QStringList &rows, int initialRow);
    void close(bool confirmed);

    StringPickerModel m_model;
    WheelPicker *m_wheel;
    PickerInputView *m_input;
    QLabel *m_title;
    DoneHandler m_done;
    std::function<void()> m_cancelled;
    bool m_closed = false;
};
