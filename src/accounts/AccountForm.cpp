/*
 * Static helpers that build the widgets shared by the account forms: themed line edits, white
 * label-and-field rows, side insets, a padded column, filled buttons, an 11-digit mobile check,
 * and a delayed alert. Each builder creates its widget under the given parent, or reparents the
 * widget it receives, and returns it for the caller to place.
 */
#include "accounts/AccountForm.h"

#include "common/BaseViewController.h"
#include "platform/foundation/Dispatch.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"
#include "platform/ui/ViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

QLineEdit *AccountForm::textField(QWidget *parent, const QString &name, const QString &placeholder, bool secret)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setFixedHeight(Theme::rowHeight());
    edit->setFont(Theme::font(TextStyle::Body));
    Theme::setFieldStyle(edit, FieldStyle::Boxed);
    // A secret field masks its echo and asks the input method to hide the text and offer no
    // predictions.
    if (secret) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    }
    return edit;
}

QLineEdit *AccountForm::rowField(QWidget *parent, const QString &name, const QString &placeholder, bool secret)
{
    // This field is built through textField, and its font and stylesheet are set last. The
    // stylesheet makes the row field transparent and borderless.
    QLineEdit *edit = textField(parent, name, placeholder, secret);
    edit->setFont(Theme::font(TextStyle::Lead));
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0 4px; }"));
    return edit;
}

QWidget *AccountForm::panelRow(QWidget *parent, const QString &label, QLineEdit *field, QWidget *trailing)
{
    auto *row = new QWidget(parent);
    row->setFixedHeight(45);
    Theme::fill(row, Theme::cellColor());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(8);
    if (!label.isEmpty()) {
        QLabel *text = new PlainLabel(label, row);
        text->setFont(Theme::font(TextStyle::Lead));
        text->setFixedWidth(72);
        layout->addWidget(text);
    }
    // The field and any trailing widget are reparented into the row and fixed to its 45-point
    // height. Stretch 1 gives the field all the width that the 72-point label and the trailing
    // widget leave.
    field->setParent(row);
    field->setFixedHeight(45);
    layout->addWidget(field, 1);
    if (trailing) {
        trailing->setParent(row);
        trailing->setFixedHeight(45);
        layout->addWidget(trailing);
    }
    return row;
}

QWidget *AccountForm::inset(QWidget *parent, QWidget *widget)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(20, 0, 20, 0);
    widget->setParent(box);
    layout->addWidget(widget);
    return box;
}

QVBoxLayout *AccountForm::column(QWidget *form)
{
    // The layout is installed on form itself, so form must not already have a layout.
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 16, 16, 20);
    layout->setSpacing(8);
    return layout;
}

bool AccountForm::isMobileNumber(const QString &text)
{
    // The whole text: "$" alone would also pass a number followed by a line break.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("1\\d{10}")));
    // For example, 12345678901 matches, but a 10-digit number or a number with a + prefix does
    // not.
    return pattern.match(text).hasMatch();
}

QPushButton *AccountForm::filledButton(QWidget *parent, const QString &name, const QString &title, const QColor &fill)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(name);
    button->setFixedHeight(Theme::rowHeight());
    Theme::setButtonStyle(button, ButtonStyle::Submit, TextStyle::Prominent, fill);
    return button;
}

void AccountForm::alertLater(ViewController *screen, const QString &message, bool backToRoot)
{
    // Editing ends first so the keyboard is dismissed, and then the alert waits 600 milliseconds.
    // With backToRoot set, the alert's button, whatever its index, pops to the root only if the
    // screen still has a navigation controller.
    screen->endEditing();
    Dispatch::after(600, screen, [screen, message, backToRoot] {
        AlertView *alert = BaseViewController::appAlert(message);
        if (backToRoot)
            alert->setCallback(
                [screen](int) {
                    if (NavigationController *nav = screen->navigationController())
                        nav->popToRootViewControllerAnimated(true);
                },
                screen);
    });
}
