#pragma once

#include "common/BaseViewController.h"

// The message centre, root of the "消息" tab.
class MyMessageViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit MyMessageViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    // The unread total as the root tab bar passes it on.
    QString badge() const { return m_badge; }
    void setBadge(const QString &badge);

private:
    QString m_badge;
};
