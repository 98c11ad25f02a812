#pragma once

#include "accounts/CommonResetPwdViewDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;

// The new-password form of the older flows: the password twice and "完成".
class CommonResetPwdView : public QWidget, public DelegateHolder<CommonResetPwdViewDelegate>
{
    Q_OBJECT
public:
    CommonResetPwdView(const QString &appName, const QColor &themeColor, const QColor &bgColor,
                       QWidget *parent = nullptr);

    QLineEdit *txtUserPwd() const { return m_txtUserPwd; }
    QLineEdit *txtComfirmPwd() const { return m_txtComfirmPwd; }
    QPushButton *finishButton() const { return m_finishButton; }

    // Checks the form: an alert for the first refusal, else the delegate hears the password.
    void Finish();
    // The first refusal of the two fields, or nothing.
    static std::optional<QString> refusal(const QString &password, const QString &again);

private:
    void initResetPwd();

    QString m_appName;
    QColor m_themeColor;
    QColor m_bgColor;
    QLineEdit *m_txtUserPwd = nullptr;
    QLineEdit *m_txtComfirmPwd = nullptr;
    QPushButton *m_finishButton = nullptr;
};
