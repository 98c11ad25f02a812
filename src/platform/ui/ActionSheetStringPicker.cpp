#include "platform/ui/ActionSheetStringPicker.h"

#include "platform/ui/PickerInputView.h"
#include "platform/ui/Theme.h"
#include "platform/ui/WheelPicker.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
QList<QPointer<ActionSheetStringPicker>> &openPickers()
{
    static QList<QPointer<ActionSheetStringPicker>> list;
    return list;
}
}

ActionSheetStringPicker::ActionSheetStringPicker(const QString &title, const QStringList &rows, int initialRow)
    : m_model(rows, initialRow)
{
    setObjectName(QStringLiteral("actionSheetStringPicker"));
    setDimColor(QColor(0, 0, 0, 77));
    m_wheel = new WheelPicker(1);
    m_wheel->setRows(0, m_model.rows());
    m_wheel->selectRow(0, m_model.selectedRow());
    m_input = new PickerInputView(m_wheel, QStringLiteral("完成"), this);
    m_title = new QLabel(title, m_input->cancelButton()->parentWidget());
    m_title->setObjectName(QStringLiteral("pickerTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(Theme::systemFont(15));
    if (auto *bar = qobject_cast<QBoxLayout *>(m_input->cancelButton()->parentWidget()->layout()))
        bar->insertWidget(2, m_title, 0, Qt::AlignCenter);
    connect(m_wheel, &WheelPicker::rowSelected, this, [this](int, int row) { m_model.select(row); });
    connect(m_input, &PickerInputView::done, this, [this] { close(true); });
    connect(m_input, &PickerInputView::cancelled, this, [this] { close(false); });
}

ActionSheetStringPicker *ActionSheetStringPicker::show(const QString &title, const QStringList &rows, int initialRow,
                                                       QWidget *origin, DoneHandler done,
                                                       std::function<void()> cancelled)
{
    auto *picker = new ActionSheetStringPicker(title, rows, initialRow);
    picker->m_done = std::move(done);
    picker->m_cancelled = std::move(cancelled);
    QWidget *host = origin ? origin->window() : defaultHost();
    picker->attachTo(host);
    const int height = 44 + 216;
    picker->m_input->setGeometry(0, picker->height() - height, picker->width(), height);
    picker->m_input->QWidget::show();
    openPickers().append(picker);
    return picker;
}

QList<ActionSheetStringPicker *> ActionSheetStringPicker::visiblePickers()
{
    QList<ActionSheetStringPicker *> list;
    for (const auto &picker : openPickers()) {
        if (picker && !picker->m_closed)
            list.append(picker);
    }
    return list;
}

QString ActionSheetStringPicker::title() const
{
    return m_title->text();
}

void ActionSheetStringPicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_input->geometry().contains(event->position().toPoint()))
        close(false);
}

void ActionSheetStringPicker::close(bool confirmed)
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    if (confirmed && m_done && m_model.selectedRow() >= 0)
        m_done(m_model.selectedRow(), m_model.selectedText());
    else if (!confirmed && m_cancelled)
        m_cancelled();
    deleteLater();
}
