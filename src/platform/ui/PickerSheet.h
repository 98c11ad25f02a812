#pragma once

#include "platform/ui/OverlayView.h"

#include <QPointer>
#include <QString>
#include <functional>

class PickerInputView;
class QLabel;

// A picker rising from the bottom of the window over a dimmed screen: the
// "取消"/"完成" bar (with an optional title between them) above any picker.
// The confirm item runs the done handler; "取消" or a tap on the dimmed
// screen runs the cancel handler and changes nothing, and so does the screen
// it was shown from being covered or leaving; that screen deleted outright
// runs neither. Either way the sheet closes and deletes itself.
class PickerSheet : public OverlayView
{
    Q_OBJECT
public:
    PickerSheet(QWidget *picker, const QString &title = QString(), const QString &doneTitle = QStringLiteral("完成"));

    void setHandlers(std::function<void()> done, std::function<void()> cancelled = {});
    // Over the window that holds origin (the key app window when none).
    void showFrom(QWidget *origin);
    // The picker alone, at its size hint in the middle of the window, with a
    // short swell as it opens: a picker that carries its own confirm button
    // and calls confirm().
    void showCentredFrom(QWidget *origin);
    // Closes the sheet as its confirm item does.
    void confirm() { close(true); }

    QString title() const;
    PickerInputView *inputView() const { return m_input; }
    QWidget *picker() const { return m_picker; }
    bool isClosed() const { return m_closed; }

    static QList<PickerSheet *> visibleSheets();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void close(bool confirmed);
    // Closed without running a handler.
    void abandon();
    void placeInput();

    QWidget *m_picker;
    PickerInputView *m_input;
    QLabel *m_title;
    std::function<void()> m_done;
    std::function<void()> m_cancelled;
    bool m_closed = false;
    bool m_centred = false;
};
