/*
 * Declares the form that adds or changes one history entry. Callers set the from tag, the edit
 * tag, the slow name and the entry before the view appears, and can reach the widgets through
 * accessors. The widget pointers stay null until viewDidLoad. The name wheels and name picker stay
 * null until the first appearance, and the kind decides which one is made, if any. Private state
 * also holds the confirmed allergen code and a one-time setup flag.
 */
#pragma once

#include "common/BaseViewController.h"
#include "health/models/HistoryEditor.h"
#include "health/models/HistoryEntry.h"
#include "health/models/HistoryEntryForm.h"

#include <functional>

class DatePickerWheel;
class DependentWheel;
class PickerInputView;
class QLabel;
class QLineEdit;
class QColor;
class QPlainTextEdit;
class WheelPicker;

// The form that adds or changes one history entry: an allergy (allergen from
// the built-in table, date, symptoms), a past illness (name typed, date,
// treatment) or a chronic disease (kind from the built-in table, date,
// description). It pops itself once the service has taken the entry.
class AddSlowAndPastViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit AddSlowAndPastViewController(QWidget *parent = nullptr);

    // Setup reads this once, on the first appearance; the title reads it on every appearance.
    void setFromTag(HistoryEditor::FromTag tag) { m_fromTag = tag; }
    HistoryEditor::FromTag fromTag() const { return m_fromTag; }
    // AddToDisease describes slowName further.
    void setEditTag(HistoryEditor::EditTag tag) { m_editTag = tag; }
    HistoryEditor::EditTag editTag() const { return m_editTag; }
    void setSlowName(const QString &name) { m_slowName = name; }
    // When editing, this entry's name, description and date fill the form, and the entry also goes
    // into the request.
    void setHistoryDic(const HistoryEntry &entry) { m_historyDic = entry; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void saveButton();

    QLineEdit *dateField() const { return m_dateField; }
    QLineEdit *nameField() const { return m_nameField; }
    QPlainTextEdit *descriptionView() const { return m_description; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *descriptionLabel() const { return m_descriptionLabel; }
    PickerInputView *datePicker() const { return m_dateInput; }
    PickerInputView *namePicker() const { return m_nameInput; }
    // Null for a past illness or for a chronic entry whose name is fixed.
    WheelPicker *nameWheel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpForKind();
    void setDescriptionColor(const QColor &color);
    void nameConfirmed();
    HistoryEntryForm::Values values() const;

    // Allergy and Add apply when the caller sets nothing.
    HistoryEditor::FromTag m_fromTag = HistoryEditor::FromTag::Allergy;
    HistoryEditor::EditTag m_editTag = HistoryEditor::EditTag::Add;
    QString m_slowName;
    HistoryEntry m_historyDic;
    // The code of the last confirmed allergen; empty until one is picked.
    QString m_chosenCode;
    // Becomes true on the first appearance, so the kind-specific setup runs only once.
    bool m_setUp = false;

    QLabel *m_dateLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QLineEdit *m_dateField = nullptr;
    QLineEdit *m_nameField = nullptr;
    QLabel *m_nameArrow = nullptr;
    QPlainTextEdit *m_description = nullptr;
    DatePickerWheel *m_dateWheel = nullptr;
    PickerInputView *m_dateInput = nullptr;
    DependentWheel *m_allergenWheel = nullptr;
    WheelPicker *m_chronicWheel = nullptr;
    // Null when the kind has no name picker; the arrow's visibility follows it.
    PickerInputView *m_nameInput = nullptr;
};
