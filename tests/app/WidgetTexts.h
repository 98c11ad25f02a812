#pragma once

#include <QStringList>

class QWidget;

// What a person could read on one widget: a label's, a button's or a field's
// text, an editor's plain text, or every text of a table's rows.
class WidgetTexts
{
public:
    static QStringList of(const QWidget *widget);
};
