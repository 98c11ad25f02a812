#pragma once

#include <QColor>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;
class ViewController;

// The look and the messages shared by the account forms (sign-up, password
// and phone screens).
class AccountForm
{
public:
    // A 44-point text field; a secret one hides what is typed.
    static QLineEdit *textField(QWidget *parent, const QString &name, const QString &placeholder,
                                bool secret = false);
    // A filled button that turns grey while disabled.
    static QPushButton *filledButton(QWidget *parent, const QString &name, const QString &title,
                                     const QColor &fill);
    // A text toast over the screen's stack; the field takes the focus once it has gone.
    static void toastThenFocus(ViewController *screen, const QString &text, QLineEdit *field = nullptr);
    // An alert titled with the app's name and one button.
    static void alert(const QString &message, const QString &button = QStringLiteral("确定"));
};
