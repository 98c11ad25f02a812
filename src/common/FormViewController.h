#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/FormValidator.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

#include <QAbstractButton>
class QLineEdit;

// Base of the form screens: its fields in order, each with an optional
// length limit (typed or pasted text is cut to it), input views that are not
// text fields (pickers) through a hook, the checks of a pure validator and a
// submit button. The return key moves to the next field; the last one ends
// editing. Submitting shows the first failing check's message (a toast after
// which its field takes the focus, or an alert) and sends nothing, or hands
// the values to submit(). A form sends once: while the call submit() marks
// submits() runs, and after it succeeded, submitting does nothing and the
// submit button is off; a call that did not succeed lets the user try again.
class FormViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit FormViewController(PersonData personData, QWidget *parent = nullptr);

    // A text field; required fields must hold text before the form is complete.
    void addField(const QString &name, QLineEdit *field, int maxLength = 0, bool required = true);
    // Any other input view (a picker field): text() gives its value. Call
    // inputChanged() whenever that value changes.
    void addInputView(const QString &name, QWidget *view, std::function<QString()> text, bool required = true);
    void inputChanged();

    // The submit button runs submitForm(). While disabledUntilComplete, it is
    // enabled only once every required field holds a value; otherwise the
    // screen keeps its state, except that it is off while the form is sent.
    void setSubmitButton(QAbstractButton *button, bool disabledUntilComplete = true);
    QAbstractButton *submitButton() const { return m_submit; }

    FormValidator &validator() { return m_validator; }
    QHash<QString, QString> formValues() const;
    bool isComplete() const;
    // Every check passes on what the fields hold now.
    bool passes() const;
    QWidget *fieldView(const QString &name) const;

    // Checks the form and submits it when every check passes; nothing while
    // the form is being sent or has been sent.
    void submitForm();
    // True when every one of these checks passes on the fields (the form's
    // own, or those a step such as a code request needs); otherwise shows
    // the first failure as a submit would.
    bool checkFields(const FormValidator &checks);

    // A failed check shows as an alert titled with the app's name instead of a toast.
    void setFailuresAlerted(bool alerted) { m_failuresAlerted = alerted; }
    // The return key ends editing in every field instead of moving on.
    void setReturnEndsEditing(bool ends) { m_returnEndsEditing = ends; }

protected:
    // The values of a form whose checks all passed.
    virtual void submit(const QHash<QString, QString> &values) = 0;
    // A failed check: a toast over the screen's stack, after which its field
    // takes the focus, or the alert when failures are alerted.
    virtual void showValidationMessage(const FormValidator::Failure &failure);
    // A toast over the screen's stack; the field, when given, takes the focus once it has gone.
    void toastThenFocus(const QString &text, QWidget *field = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Field
    {
        QString name;
        QPointer<QWidget> view;
        std::function<QString()> text;
        bool required = true;
    };
    void focusNext(QWidget *from);
    void updateSubmit();

    QList<Field> m_fields;
    FormValidator m_validator;
    QPointer<QAbstractButton> m_submit;
    bool m_disabledUntilComplete = true;
    bool m_failuresAlerted = false;
    bool m_returnEndsEditing = false;
    // What the screen had set on the submit button before the form was sent.
    bool m_submitEnabledBeforeSending = true;
    bool m_sending = false;
};
