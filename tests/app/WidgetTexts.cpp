/*
 * Turns one widget into the texts a person could read on it, chosen by the first of the listed Qt
 * classes the widget casts to.
 */
#include "app/WidgetTexts.h"

#include "app/TableTexts.h"
#include "platform/ui/TableView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QStringList WidgetTexts::of(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return {label->text()};
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return {button->text()};
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return {field->text()};
    // Editors give their plain text, so any markup never counts among the texts.
    if (auto *edit = qobject_cast<const QTextEdit *>(widget))
        return {edit->toPlainText()};
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return {plain->toPlainText()};
    // A table is handed to TableTexts, which may return many texts or none.
    if (auto *table = qobject_cast<const TableView *>(widget))
        return TableTexts::of(table);
    // Any other widget gives no text, and its children are not searched here.
    return {};
}
