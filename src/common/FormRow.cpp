/*
 * Builds form rows of one fixed height: a caption of fixed width on the left, named after the row,
 * then whatever value widgets the screen adds, all in one horizontal layout. A row is a plain
 * widget, or a button when it is tappable. title finds the caption again by the row's object name
 * plus "Title", so renaming a row after it is built breaks that lookup.
 */
#include "common/FormRow.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void buildRow(QWidget *row, const QString &name, const QString &title, FormRow::Look look)
{
    row->setObjectName(name);
    row->setFixedHeight(look.height);
    // The selector names the row by its object name, so the fill applies to the row alone and not
    // to its children.
    if (look.filled) {
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(QStringLiteral("#%1 { background: %2; border: none; text-align: left; }")
                               .arg(name, Theme::css(Theme::cellColor())));
    }
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->setSpacing(8);
    QLabel *caption = new PlainLabel(title, row);
    caption->setObjectName(name + QStringLiteral("Title"));
    Theme::setTextStyle(caption, TextStyle::Body, Theme::textColor());
    caption->setFixedWidth(look.titleWidth);
    // A tap on a tappable row's title is the row's.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(caption);
}

} // namespace

QWidget *FormRow::create(QWidget *parent, const QString &name, const QString &title, Look look)
{
    auto *row = new QWidget(parent);
    buildRow(row, name, title, look);
    return row;
}

QPushButton *FormRow::createTappable(QWidget *parent, const QString &name, const QString &title, Look look)
{
    auto *row = new QPushButton(parent);
    row->setFocusPolicy(Qt::NoFocus);
    // An unfilled tappable row is flat, so the button draws no raised frame of its own.
    if (!look.filled)
        row->setFlat(true);
    buildRow(row, name, title, look);
    return row;
}

QLabel *FormRow::title(QWidget *row)
{
    return row->findChild<QLabel *>(row->objectName() + QStringLiteral("Title"), Qt::FindDirectChildrenOnly);
}

void FormRow::addValue(QWidget *row, QWidget *value)
{
    value->setParent(row);
    // The value gets stretch 1 and so takes the width left after the caption. The cast assumes the
    // row was built here, with its horizontal layout.
    static_cast<QHBoxLayout *>(row->layout())->addWidget(value, 1);
}

QLabel *FormRow::addDisclosure(QWidget *row)
{
    QLabel *mark = new PlainLabel(QStringLiteral("›"), row);
    mark->setObjectName(row->objectName() + QStringLiteral("Disclosure"));
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setStyleSheet(QStringLiteral("color: %1; font-size: 20px;").arg(Theme::css(Theme::disclosureColor())));
    // Added after any value, so the mark ends the row on the right.
    row->layout()->addWidget(mark);
    return mark;
}

QLineEdit *FormRow::addField(QWidget *row, const QString &name, const QString &placeholder)
{
    auto *field = new QLineEdit(row);
    field->setObjectName(name);
    field->setFont(Theme::font(TextStyle::Body));
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: %1; }").arg(Theme::css(Theme::textColor())));
    addValue(row, field);
    return field;
}
