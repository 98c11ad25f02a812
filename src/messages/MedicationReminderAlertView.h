#pragma once

#include "platform/ui/OverlayView.h"

#include <functional>

class QLabel;
class QPushButton;

// The in-app reminder to take medication: a dimmed layer over the whole
// window with a small panel, "关闭" and "去查看". Each shown alert stays until
// one of its buttons is pressed, then removes itself.
class MedicationReminderAlertView : public OverlayView
{
    Q_OBJECT
public:
    static QSize panelSize() { return QSize(270, 176); }

    MedicationReminderAlertView();

    void setConfirmBlock(std::function<void()> block) { m_confirmBlock = std::move(block); }
    void setCancelBlock(std::function<void()> block) { m_cancelBlock = std::move(block); }

    // Over the key window, on top of everything (earlier alerts included).
    void show();
    void dismiss();

    QWidget *mainView() const { return m_mainView; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *confirmButton() const { return m_confirmButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void p_initView();
    void p_layout();
    void p_confirm();
    void p_cancel();

    std::function<void()> m_confirmBlock;
    std::function<void()> m_cancelBlock;
    bool m_dismissed = false;

    QWidget *m_mainView = nullptr;
    QLabel *m_iconImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_promptLabel = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QWidget *m_hLine = nullptr;
    QWidget *m_vLine = nullptr;
};
