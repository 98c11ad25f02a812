#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The metrics of a form row.
struct FormRowLook
{
    int height = 44;
    int titleWidth = 80;
    // On the cell colour; false where the row lies on a filled parent.
    bool filled = true;
};

// A row of a form: its title at a fixed width on the left, then the value (a
// label, a frameless field or anything else), on the cell colour.
class FormRow
{
public:
    using Look = FormRowLook;

    // The row; its title label is named after it with "Title" added.
    static QWidget *create(QWidget *parent, const QString &name, const QString &title, Look look = {});
    // The same row as a flat button that takes no focus: a tap chooses its value.
    static QPushButton *createTappable(QWidget *parent, const QString &name, const QString &title, Look look = {});

    static QLabel *title(QWidget *row);
    // The value after the title, taking the rest of the row.
    static void addValue(QWidget *row, QWidget *value);
    // The disclosure mark at the end of a tappable row.
    static QLabel *addDisclosure(QWidget *row);
    // A frameless field on the row's colour, added as its value.
    static QLineEdit *addField(QWidget *row, const QString &name, const QString &placeholder);
};
