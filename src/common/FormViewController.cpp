/*
 * Keeps a screen's form fields in the order they were added, each with a name, its widget, a
 * function that reads its text and whether it is required, and drives the submit button from them.
 * Each edit, each added field and each change in the request scope's submission state runs
 * updateSubmit, which turns the button off while the submission is not Open and, when the button
 * is gated, on only once every required field holds text. submitForm runs the validator on
 * formValues and either shows the first failure (a toast and then focus, or an alert) or hands the
 * values to submit(). Return in a text field, or in a picker through the event filter, moves the
 * focus to the next usable field, or ends editing after the last.
 */
#include "common/FormViewController.h"

#include "common/RequestScope.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextLengthLimit.h"
#include "platform/ui/Toast.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

FormViewController::FormViewController(PersonData personData, QWidget *parent) : BaseViewController(personData, parent)
{
    // updateSubmit sees a send start and end through this observer, with no field changing.
    api().setSubmissionObserver([this] { updateSubmit(); });
    // What the patient typed stays: no answer is said in an alert.
    setNoAnswerAlerts(true);
}

void FormViewController::addField(const QString &name, QLineEdit *field, int maxLength, bool required)
{
    TextLengthLimit::apply(field, maxLength);
    // The reader captures the field and reads it each time the values are collected, so formValues
    // gives the text as it is at that moment.
    m_fields.append({name, field, [field] { return field->text(); }, required});
    connect(field, &QLineEdit::textChanged, this, &FormViewController::inputChanged);
    // Return moves on through focusNext instead of submitting the form.
    connect(field, &QLineEdit::returnPressed, this, [this, field] { focusNext(field); });
    // A new, empty, required field can turn off a button that waits for the form to be complete.
    updateSubmit();
}

void FormViewController::addInputView(const QString &name, QWidget *view, std::function<QString()> text, bool required)
{
    m_fields.append({name, view, std::move(text), required});
    // A picker field takes the return key like a text field.
    view->installEventFilter(this);
    updateSubmit();
}

void FormViewController::inputChanged()
{
    updateSubmit();
}

void FormViewController::setSubmitButton(QAbstractButton *button, bool disabledUntilComplete)
{
    m_submit = button;
    m_disabledUntilComplete = disabledUntilComplete;
    if (button)
        connect(button, &QAbstractButton::clicked, this, &FormViewController::submitForm);
    // Applies the current sending and completeness state to the new button at once.
    updateSubmit();
}

QHash<QString, QString> FormViewController::formValues() const
{
    QHash<QString, QString> values;
    for (const Field &field : m_fields)
        values.insert(field.name, field.text ? field.text() : QString());
    return values;
}

bool FormViewController::passes() const
{
    return !m_validator.firstFailure(formValues()).has_value();
}

bool FormViewController::isComplete() const
{
    for (const Field &field : m_fields)
        if (field.required && (!field.text || field.text().isEmpty()))
            return false;
    return true;
}

QWidget *FormViewController::fieldView(const QString &name) const
{
    // The first field with the name wins; nullptr when none matches, which toastThenFocus takes as
    // no field to focus.
    for (const Field &field : m_fields)
        if (field.name == name)
            return field.view;
    return nullptr;
}

void FormViewController::updateSubmit()
{
    if (!m_submit)
        return;
    // Any submission state other than Open counts as sending.
    const bool sending = api().submission() != RequestScope::Submission::Open;
    // Only the change of state matters here: on entering sending, the button's enabled state is
    // remembered; on leaving it, that state comes back only for an ungated button, because a gated
    // one is worked out below. Example: a button the screen left enabled, with
    // disabledUntilComplete false, is remembered as enabled, is turned off while the form is sent,
    // then is enabled again when the state returns to Open.
    if (sending != m_sending) {
        m_sending = sending;
        if (sending)
            m_submitEnabledBeforeSending = m_submit->isEnabled();
        else if (!m_disabledUntilComplete)
            m_submit->setEnabled(m_submitEnabledBeforeSending);
    }
    // While sending, the button stays off on every call; otherwise a gated button follows
    // isComplete.
    if (sending)
        m_submit->setEnabled(false);
    else if (m_disabledUntilComplete)
        m_submit->setEnabled(isComplete());
}

void FormViewController::focusNext(QWidget *from)
{
    // The loop does not run when return ends editing, so control goes straight to endEditing.
    for (int i = 0; !m_returnEndsEditing && i < m_fields.size(); ++i) {
        if (m_fields.at(i).view != from)
            continue;
        // Searches only forward and skips a disabled, unfocusable or hidden view. Example: with
        // fields A, B and C, where B is disabled, return in A focuses C, and return in C ends
        // editing.
        for (int next = i + 1; next < m_fields.size(); ++next) {
            QWidget *view = m_fields.at(next).view;
            if (view && view->isEnabled() && view->focusPolicy() != Qt::NoFocus && view->isVisibleTo(this)) {
                view->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        break;
    }
    // Also reached when from is not a registered field.
    endEditing();
    // A picker is no text input, so ending editing leaves it focused.
    if (from && from->hasFocus())
        from->clearFocus();
}

void FormViewController::submitForm()
{
    if (api().submission() != RequestScope::Submission::Open)
        return;
    // submitForm is public, so a disabled button blocks direct calls too, not only clicks.
    if (m_submit && !m_submit->isEnabled())
        return;
    if (checkFields(m_validator))
        submit(formValues());
}

bool FormViewController::checkFields(const FormValidator &checks)
{
    const auto failure = checks.firstFailure(formValues());
    // Only the first failure is shown, even when several checks fail.
    if (failure)
        showValidationMessage(*failure);
    return !failure;
}

void FormViewController::showValidationMessage(const FormValidator::Failure &failure)
{
    if (m_failuresAlerted)
        alert(failure.message, failure.button);
    else
        toastThenFocus(failure.message, fieldView(failure.field));
}

void FormViewController::toastThenFocus(const QString &text, QWidget *field)
{
    endEditing();
    // The toast sits over the navigation controller when there is one, so it covers the whole
    // stack; otherwise it sits over this screen.
    QWidget *over = navigationController() ? static_cast<QWidget *>(navigationController()) : this;
    Toast *toast = Toast::showDetail(over, text);
    // A field that takes no focus (one a tap opens a list for) is left alone.
    if (toast && field && field->focusPolicy() != Qt::NoFocus)
        connect(toast, &QObject::destroyed, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

bool FormViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (const Field &field : m_fields)
                if (field.view == watched && !qobject_cast<QLineEdit *>(field.view)) {
                    focusNext(field.view);
                    // Returning true consumes the key, so the picker does not act on it itself.
                    return true;
                }
        }
    }
    return BaseViewController::eventFilter(watched, event);
}
