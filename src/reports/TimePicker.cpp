/*
 * Builds a rounded popup holding a confirm button with a year-month-day wheel above it. The
 * constructor creates the wheel with today as its latest day, and loadDate or setLatestDay rebuild
 * it with another latest day, carrying over the selected day. Each show or resize queues recentre,
 * so the wheel reselects its day after layout. Confirm passes the selected day text and m_index to
 * the delegate, if one is set.
 */
#include "reports/TimePicker.h"

#include "platform/foundation/ServiceCalendar.h"
#include "platform/ui/Theme.h"
#include "platform/ui/YearMonthDayWheel.h"
#include "reports/models/ReportLookupRules.h"

#include <QPushButton>
#include <QVBoxLayout>

TimePicker::TimePicker(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimePicker"));
    // Taps on the picker stay with it, not with the dimmed background that carries it.
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_StyledBackground);
    Theme::setBoxStyle(this, Theme::cellColor(), QColor(), Theme::popupRadius());
    // Sized before any layout exists, from the fixed sizeHint.
    resize(sizeHint());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    m_confirm = new QPushButton(QStringLiteral("确定"), this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setFixedHeight(40);
    Theme::setButtonStyle(m_confirm, ButtonStyle::Filled);
    layout->addWidget(m_confirm);
    connect(m_confirm, &QPushButton::clicked, this, &TimePicker::closeButton);
    setLatestDay(ServiceCalendar::today());
}

void TimePicker::loadDate(bool startPicker, int daysNumber)
{
    setLatestDay(ReportLookupRules::latestDay(startPicker, daysNumber, ServiceCalendar::today()));
}

void TimePicker::setLatestDay(const QDate &latest)
{
    // The old selection is read before the wheel is deleted. On the first call m_wheel is null, so
    // nothing is carried over.
    const QString selected = m_wheel ? selectedDayText() : QString();
    delete m_wheel;
    m_wheel = new YearMonthDayWheel(YearMonthDayPickerModel(latest), this);
    m_wheel->setObjectName(QStringLiteral("timePicker"));
    // Index 0 with stretch 1 puts the wheel above the confirm button and gives it the spare
    // height.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_wheel, 1);
    if (!selected.isEmpty())
        m_wheel->setTimeString(selected);
}

QDate TimePicker::latestDay() const
{
    return m_wheel->model().latest();
}

void TimePicker::setTimeString(const QString &text)
{
    m_wheel->setTimeString(text);
}

QString TimePicker::selectedDayText() const
{
    return m_wheel->model().selectedText();
}

void TimePicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Queued instead of called directly, so it runs only after this event has returned.
    QMetaObject::invokeMethod(this, &TimePicker::recentre, Qt::QueuedConnection);
}

void TimePicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QMetaObject::invokeMethod(this, &TimePicker::recentre, Qt::QueuedConnection);
}

void TimePicker::recentre()
{
    // Does nothing while hidden or before a wheel exists.
    if (m_wheel && isVisible())
        m_wheel->setTimeString(selectedDayText());
}

void TimePicker::closeButton()
{
    // With no delegate the tap does nothing and the picker stays open.
    if (TimePickerDelegate *d = delegate())
        d->closeViewWithSelectedDayStr(selectedDayText(), m_index);
}
