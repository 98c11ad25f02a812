#include "platform/ui/DatePickerWheel.h"

#include "platform/ui/Theme.h"

#include <QDateTimeEdit>
#include <QVBoxLayout>

namespace {
// The editor shows wall time of the picker's zone; it holds it as UTC so no
// local daylight-saving gap of this machine can shift a value.
QDateTime wall(const QDateTime &value, const QTimeZone &zone)
{
    const QDateTime inZone = value.toTimeZone(zone);
    return QDateTime(inZone.date(), inZone.time(), Qt::UTC);
}
}

DatePickerWheel::DatePickerWheel(const DatePickerModel &model, QWidget *parent)
    : QWidget(parent), m_model(model), m_editor(new QDateTimeEdit(this))
{
    setObjectName(QStringLiteral("datePicker"));
    m_editor->setObjectName(QStringLiteral("datePickerEditor"));
    m_editor->setTimeSpec(Qt::UTC);
    m_editor->setFont(Theme::systemFont(20));
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->setCalendarPopup(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_editor);
    setMinimumHeight(150);
    connect(m_editor, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &shown) {
        if (m_updating)
            return;
        m_model.setDate(QDateTime(shown.date(), shown.time(), m_model.timeZone()));
        emit dateChanged(m_model.date());
    });
    showModel();
}

void DatePickerWheel::setModel(const DatePickerModel &model)
{
    m_model = model;
    showModel();
}

void DatePickerWheel::setDate(const QDateTime &value)
{
    m_model.setDate(value);
    showModel();
}

void DatePickerWheel::showModel()
{
    m_updating = true;
    switch (m_model.mode()) {
    case DatePickerModel::Mode::Date:
        m_editor->setDisplayFormat(QStringLiteral("yyyy年MM月dd日"));
        break;
    case DatePickerModel::Mode::Time:
        m_editor->setDisplayFormat(QStringLiteral("HH:mm"));
        break;
    case DatePickerModel::Mode::DateAndTime:
        m_editor->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm"));
        break;
    }
    const QTimeZone zone = m_model.timeZone();
    m_editor->clearMinimumDateTime();
    m_editor->clearMaximumDateTime();
    if (m_model.minimum().isValid())
        m_editor->setMinimumDateTime(wall(m_model.minimum(), zone));
    if (m_model.maximum().isValid())
        m_editor->setMaximumDateTime(wall(m_model.maximum(), zone));
    m_editor->setDateTime(wall(m_model.date(), zone));
    m_updating = false;
}
