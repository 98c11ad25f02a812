/*
 * Makes push buttons checkable and unfocusable, so their selected state is Qt's checked state.
 */
#include "common/SelectableButton.h"

SelectableButton::SelectableButton(QWidget *parent) : SelectableButton(QString(), parent)
{ }

SelectableButton::SelectableButton(const QString &title, QWidget *parent) : QPushButton(title, parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}
