/*
 * Drives a time picker sheet. The setters shape a model, showPicker builds a wheel and a sheet
 * from that model, and the sheet's two handlers either report the chosen time through the complete
 * block or drop it. Each path resets the model, dismissPicker included, so limits must be set
 * again before every opening.
 */
#include "messages/DatePickerView.h"

#include "platform/ui/DatePickerWheel.h"
#include "platform/ui/PickerSheet.h"

DatePickerView::DatePickerView(QObject *parent) : QObject(parent), m_model(DatePickerModel::Mode::Time)
{ }

DatePickerView::~DatePickerView()
{
    dismissPicker();
}

void DatePickerView::setCurrentDate(const QString &time)
{
    m_model.setCurrentTime(time);
}

void DatePickerView::setMinTime(const QString &time)
{
    m_model.setMinTime(time);
}

void DatePickerView::setMaxTime(const QString &time)
{
    m_model.setMaxTime(time);
}

void DatePickerView::showPicker(QWidget *origin)
{
    // A sheet still open from an earlier call is scheduled for deletion before the new one
    // replaces it.
    if (m_sheet && !m_sheet->isClosed())
        m_sheet->deleteLater();
    m_wheel = new DatePickerWheel(m_model);
    m_wheel->setObjectName(QStringLiteral("datePicker"));
    m_sheet = new PickerSheet(m_wheel);
    m_sheet->setHandlers([this] { p_complete(); },
                         [this] {
                             m_completeBlock = nullptr;
                             m_model = DatePickerModel(DatePickerModel::Mode::Time);
                         });
    m_sheet->showFrom(origin);
}

void DatePickerView::dismissPicker()
{
    m_completeBlock = nullptr;
    m_model = DatePickerModel(DatePickerModel::Mode::Time);
    if (m_sheet && !m_sheet->isClosed())
        m_sheet->deleteLater();
    m_sheet = nullptr;
    m_wheel = nullptr;
}

void DatePickerView::p_complete()
{
    const QDateTime chosen = m_wheel ? m_wheel->date() : m_model.date();
    // The block is taken and cleared before it is called, so it runs at most once.
    CompleteBlock block = std::move(m_completeBlock);
    m_completeBlock = nullptr;
    m_model = DatePickerModel(DatePickerModel::Mode::Time);
    if (block)
        block(m_flag, chosen);
}
