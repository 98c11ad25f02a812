#pragma once

#include "common/BaseViewController.h"
#include "messages/models/StoredMessage.h"

class QLabel;
class QPushButton;

// The latest queue call of the signed-in person (read again when someone
// signs in or out): how many patients are still ahead. The framed message
// leads to the person's queue numbers (or to sign-in).
class LocalLineNumberViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit LocalLineNumberViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    StoredMessage lineNumberNotificationDic() const { return m_lineNumberNotificationDic; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *notificationBodylabel() const { return m_notificationBodylabel; }
    QPushButton *contentView() const { return m_contentView; }

    // The framed message was tapped.
    void push();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The stored call, marked read, and the unread report.
    void showStoredCall();
    // A button's size ignores its layout: its height follows the wrapped text here.
    void fitContentView();

    StoredMessage m_lineNumberNotificationDic;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_notificationBodylabel = nullptr;
    QPushButton *m_contentView = nullptr;
};
