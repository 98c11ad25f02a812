#pragma once

#include <QColor>
#include <QString>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class ViewController;

// The look and the messages shared by the account forms (sign-up, password
// and phone screens).
class AccountForm
{
public:
    // A 44-point text field; a secret one hides what is typed.
    static QLineEdit *textField(QWidget *parent, const QString &name, const QString &placeholder, bool secret = false);
    // A borderless field for a white panel row (the older forms).
    static QLineEdit *rowField(QWidget *parent, const QString &name, const QString &placeholder, bool secret = false);
    // A white row 45 points high: an optional label, the field, an optional
    // widget at its right end.
    static QWidget *panelRow(QWidget *parent, const QString &label, QLineEdit *field, QWidget *trailing = nullptr);
    // The column of a code or password form: 16 points around it, 20 under it, 8 between fields.
    static QVBoxLayout *column(QWidget *form);
    // The widget with 20 points on each side.
    static QWidget *inset(QWidget *parent, QWidget *widget);
    // A 1 followed by ten digits, nothing else.
    static bool isMobileNumber(const QString &text);
    // A filled button that turns grey while disabled.
    static QPushButton *filledButton(QWidget *parent, const QString &name, const QString &title, const QColor &fill);
    // The same alert a moment later, once the keyboard has gone; its button
    // returns the screen's stack to its root when asked.
    static void alertLater(ViewController *screen, const QString &message, bool backToRoot);
};
