#pragma once

#include "accounts/LoginPopTableViewCellDelegate.h"
#include "platform/ui/WeakDelegate.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One remembered user name in the sign-in screen's drop-down list, with a
// button that deletes it. The button's tag is the row index.
class LoginPopTableViewCell : public QWidget
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("LoginPopTableViewCell"); }

    explicit LoginPopTableViewCell(QWidget *parent = nullptr);

    QLabel *userNameLabel() const { return m_userNameLabel; }
    QPushButton *closeButton() const { return m_closeButton; }

    LoginPopTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(LoginPopTableViewCellDelegate *delegate) { m_delegate.set(delegate); }

    int closeButtonTag() const { return m_tag; }
    void setCloseButtonTag(int tag) { m_tag = tag; }

    void closeButtonAction();

private:
    QLabel *m_userNameLabel;
    QPushButton *m_closeButton;
    WeakDelegate<LoginPopTableViewCellDelegate> m_delegate;
    int m_tag = 0;
};
