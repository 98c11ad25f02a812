#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QLineEdit>
class QPushButton;
class ViewController;

// A picker as a field's input view: a bar with "取消" and a confirm item
// ("完成" unless the screen names another) above the picker itself. Attached
// to a field it rises at the bottom of the field's window while the field is
// being edited, the form above it dimmed as under the app's other pickers
// (taps still reach it); "取消" only ends the editing, so the field's value
// and what will be sent stay as they were; the confirm item lets the screen
// take the picker's choice, then ends the editing. It belongs to the screen
// of its field (or of the view it was shown from): when that screen is
// covered by another or leaves, it closes as "取消" does.
class PickerInputView : public QWidget
{
    Q_OBJECT
public:
    explicit PickerInputView(QWidget *content, const QString &doneTitle = QStringLiteral("完成"),
                             QWidget *parent = nullptr);
    ~PickerInputView() override;

    QWidget *content() const { return m_content; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *doneButton() const { return m_done; }

    // Shown when the field gains focus; the field does not take typing.
    void attachTo(QLineEdit *field);
    QLineEdit *field() const { return m_field; }
    void showForField();
    void endEditing();
    // The layer over the window above the picker while it is shown for a field.
    QWidget *dimmedCover() const { return m_dim; }
    // Closes as "取消" does once the screen holding widget starts to leave
    // sight; a screen deleted while the picker is up takes it away without a
    // word (abandoned()), since nothing of that screen may be called then.
    void closeWithScreenOf(QWidget *widget);

signals:
    void cancelled();
    void done();
    void abandoned();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *m_content;
    QPushButton *m_cancel;
    QPushButton *m_done;
    QPointer<QLineEdit> m_field;
    QPointer<QWidget> m_dim;
    QPointer<ViewController> m_screen;
    // What the filter compares with: reading m_field while the field is being
    // destroyed would take a widget that is no longer a QLineEdit for one.
    const QObject *m_watched = nullptr;
    bool m_ending = false;
};
