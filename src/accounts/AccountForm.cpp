#include "accounts/AccountForm.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"

#include <QLineEdit>
#include <QPushButton>

QLineEdit *AccountForm::textField(QWidget *parent, const QString &name, const QString &placeholder, bool secret)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setFixedHeight(44);
    edit->setFont(Theme::systemFont(15));
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 5px; padding: 0 10px; }")
                            .arg(Theme::css(Theme::cellColor()), Theme::css(Theme::fieldBorderColor())));
    if (secret) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    }
    return edit;
}

QPushButton *AccountForm::filledButton(QWidget *parent, const QString &name, const QString &title, const QColor &fill)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(name);
    button->setFixedHeight(44);
    button->setFont(Theme::systemFont(17));
    button->setStyleSheet(Theme::filledButtonStyle(fill) + QStringLiteral(" QPushButton:disabled { background: %1; }")
                                                               .arg(Theme::css(Theme::disabledButtonColor())));
    return button;
}

void AccountForm::toastThenFocus(ViewController *screen, const QString &text, QLineEdit *field)
{
    screen->endEditing();
    QWidget *over = screen->navigationController() ? static_cast<QWidget *>(screen->navigationController()) : screen;
    Toast *toast = Toast::showDetail(over, text);
    if (toast && field)
        QObject::connect(toast, &QObject::destroyed, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

void AccountForm::alert(const QString &message, const QString &button)
{
    (new AlertView(BundleInfo::displayName(), message, nullptr, button))->show();
}
