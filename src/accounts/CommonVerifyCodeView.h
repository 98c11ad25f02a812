#pragma once

#include "accounts/CommonVerifyCodeViewDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The mobile-number and SMS-code form of the older code step: a number, a
// get-code button and a next-step button that follows the code field.
class CommonVerifyCodeView : public QWidget, public DelegateHolder<CommonVerifyCodeViewDelegate>
{
    Q_OBJECT
public:
    CommonVerifyCodeView(const QString &appName, const QColor &themeColor, const QColor &bgColor,
                         QWidget *parent = nullptr);

    QLineEdit *txtUserPhone() const { return m_txtUserPhone; }
    QLineEdit *txtUserVerifyCode() const { return m_txtUserVerifyCode; }
    QPushButton *btnVerifyCode() const { return m_btnVerifyCode; }
    QPushButton *btnNextStep() const { return m_btnNextStep; }
    QString appName() const { return m_appName; }

    void VerifyCode();
    void NextStep();

private:
    void initVerifyCode();
    void textFieldChanged();

    QString m_appName;
    QColor m_themeColor;
    QColor m_bgColor;
    QLineEdit *m_txtUserPhone = nullptr;
    QLineEdit *m_txtUserVerifyCode = nullptr;
    QPushButton *m_btnVerifyCode = nullptr;
    QPushButton *m_btnNextStep = nullptr;
};
