/*
 * Builds a bottom-anchored sheet with an optional title and a group of buttons, placing the cancel
 * button as a separate block below the group. Each button's index follows the header's numbering
 * and is passed to adoptButton. A file-level list records which sheets are currently shown:
 * showInView adds to it, while forget() and the destructor remove from it. The delegate is held
 * through WeakDelegate.
 */
#include "platform/ui/ActionSheet.h"

#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QList<ActionSheet *> &shownSheets()
{
    // Holds raw pointers, which is why every way a sheet leaves the screen or is destroyed must
    // remove its own entry.
    static QList<ActionSheet *> sheets;
    return sheets;
}

QPushButton *makeButton(const QString &title, const QColor &color, bool bold, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setFixedHeight(44);
    button->setFont(Theme::systemFont(20, bold));
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: rgb(250,250,250); border: none;"
                                         " border-top: 1px solid rgb(219,219,223); }")
                              .arg(color.name()));
    return button;
}
}

ActionSheet::ActionSheet(const QString &title, ActionSheetDelegate *delegate, const QString &cancelButtonTitle,
                         const QString &destructiveButtonTitle, const QStringList &otherButtonTitles)
    : m_title(title)
{
    setObjectName(QStringLiteral("actionSheet"));
    setDimColor(QColor(0, 0, 0, 100));
    setDelegate(delegate);

    // isNull, not isEmpty, is tested: a default QString adds no button, while an empty but
    // non-null title still does.
    if (!destructiveButtonTitle.isNull()) {
        m_destructiveIndex = 0;
        m_buttonTitles.append(destructiveButtonTitle);
    }
    m_buttonTitles.append(otherButtonTitles);
    if (!cancelButtonTitle.isNull()) {
        // Example: destructive "Delete", others {"Copy","Move"} and cancel "Cancel" give indexes
        // 0, 1, 2 and 3, with m_cancelIndex 3.
        m_cancelIndex = int(m_buttonTitles.size());
        m_buttonTitles.append(cancelButtonTitle);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 0, 8, 8);
    column->setSpacing(8);
    column->addStretch(1);

    auto *group = new QWidget(this);
    group->setObjectName(QStringLiteral("actionSheetGroup"));
    auto *groupColumn = new QVBoxLayout(group);
    groupColumn->setContentsMargins(0, 0, 0, 0);
    groupColumn->setSpacing(0);
    if (!title.isEmpty()) {
        QLabel *label = new PlainLabel(title, group);
        label->setObjectName(QStringLiteral("actionSheetTitle"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(Theme::systemFont(13));
        label->setStyleSheet(QStringLiteral("color: rgb(143,143,143); background: rgb(250,250,250); padding: 12px;"));
        groupColumn->addWidget(label);
    }
    column->addWidget(group);

    for (int i = 0; i < m_buttonTitles.size(); ++i) {
        const bool cancel = i == m_cancelIndex;
        const QColor color = i == m_destructiveIndex ? QColor(255, 59, 48) : Theme::systemTintColor();
        QPushButton *button =
            makeButton(m_buttonTitles.at(i), color, cancel, cancel ? static_cast<QWidget *>(this) : group);
        button->setObjectName(QStringLiteral("actionSheetButton%1").arg(i));
        if (cancel)
            column->addWidget(button);
        else
            groupColumn->addWidget(button);
        adoptButton(button, i);
    }
    // The group is hidden when it has neither a title nor any non-cancel button, so a cancel-only
    // sheet shows no empty box.
    group->setVisible(groupColumn->count() > 0);
}

ActionSheet::~ActionSheet()
{
    shownSheets().removeAll(this);
}

void ActionSheet::setDelegate(ActionSheetDelegate *delegate)
{
    m_delegate.set(delegate);
}

ActionSheetDelegate *ActionSheet::delegate() const
{
    return m_delegate.get();
}

void ActionSheet::showInView(QWidget *view)
{
    // A dismissed sheet, or one already shown, is neither attached again nor listed twice.
    if (isDismissed() || shownSheets().contains(this))
        return;
    attachTo(view ? view->window() : defaultHost());
    shownSheets().append(this);
}

void ActionSheet::notifyDelegate(int index)
{
    if (ActionSheetDelegate *d = delegate())
        d->actionSheet(this, index);
}

void ActionSheet::forget()
{
    shownSheets().removeAll(this);
}

// Returns a copy, so callers may iterate over it while sheets remove themselves from the list.
QList<ActionSheet *> ActionSheet::visibleSheets()
{
    return shownSheets();
}
