#pragma once

#include "platform/ui/OverlayView.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLabel;

// A busy indicator (or, in text mode, a message) over a view. It covers the
// view and takes its touches while shown, and its keys and wheel too: the
// focus leaves what lies under it while it is up, and goes back when it
// goes. Text typed under it is kept, and handed to the field that holds the
// focus once it went; Return, Space and the other keys that press something
// are not. Hidden HUDs that remove themselves on hide are deleted.
class ProgressHUD : public OverlayView
{
    Q_OBJECT
public:
    enum class Mode { Indeterminate, Text };

    explicit ProgressHUD(QWidget *view);

    // A new indeterminate HUD shown over view.
    static ProgressHUD *showHUDAddedTo(QWidget *view, bool animated = true);
    // Hides and removes the newest HUD over view; false when there is none.
    static bool hideHUDForView(QWidget *view, bool animated = true);
    // The newest HUD over view that is not hidden, or nullptr.
    static ProgressHUD *HUDForView(QWidget *view);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QString labelText() const;
    void setLabelText(const QString &text);
    QString detailsLabelText() const;
    void setDetailsLabelText(const QString &text);
    QFont detailsLabelFont() const;
    void setDetailsLabelFont(const QFont &font);
    int margin() const { return m_margin; }
    void setMargin(int margin);
    bool removeFromSuperViewOnHide() const { return m_removeOnHide; }
    void setRemoveFromSuperViewOnHide(bool remove) { m_removeOnHide = remove; }

    void showAnimated(bool animated = true);
    void hideAnimated(bool animated = true);
    void hideAfterDelay(int msecs);
    // Milliseconds until a scheduled hide, -1 when none is scheduled.
    int pendingHideMs() const { return m_hideTimer.isActive() ? m_hideTimer.interval() : -1; }
    bool isShown() const { return m_shown; }

signals:
    void hidden();

protected:
    // A message over the view, not a cover: taps, keys and the wheel reach
    // what lies under it, and the focus stays where it is.
    void letInputThrough();

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void updateLayout();
    // Takes the focus from what lies under the cover, and gives it back.
    void takeFocus();
    void giveFocusBack();
    // The text typed under the cover goes to the field that has the focus as
    // the cover's owner finished with it: once the event that hid it is done.
    void handOverTyping();

    struct TypedKey
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    Mode m_mode = Mode::Indeterminate;
    int m_margin = 20;
    bool m_removeOnHide = false;
    bool m_shown = false;
    int m_angle = 0;
    QWidget *m_box;
    QWidget *m_spinner;
    QLabel *m_label;
    QLabel *m_details;
    QTimer m_hideTimer;
    QTimer m_spinTimer;
    bool m_takesInput = true;
    QPointer<QWidget> m_focusBefore;
    QList<TypedKey> m_typed;
};
