#pragma once

#include "platform/ui/DatePickerModel.h"
#include "platform/ui/DatePickerWheel.h"
#include "platform/ui/PickerSheet.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// The reminder time panel: a time-of-day picker in Asia/Shanghai rising over
// the dimmed window with "取消" and "完成". `flag` says which time is edited;
// "完成" hands the flag and the chosen moment to the complete block once.
class DatePickerView : public QObject
{
    Q_OBJECT
public:
    using CompleteBlock = std::function<void(int flag, const QDateTime &date)>;

    explicit DatePickerView(QObject *parent = nullptr);
    ~DatePickerView() override;

    int flag() const { return m_flag; }
    void setFlag(int flag) { m_flag = flag; }
    // "HH:mm"; a text that cannot be read sets nothing. Each opening starts without limits.
    void setCurrentDate(const QString &time);
    void setMinTime(const QString &time);
    void setMaxTime(const QString &time);
    void setCompleteBlock(CompleteBlock block) { m_completeBlock = std::move(block); }

    void showPicker(QWidget *origin);
    void dismissPicker();

    // While shown.
    PickerSheet *sheet() const { return m_sheet; }
    DatePickerWheel *picker() const { return m_wheel; }
    const DatePickerModel &model() const { return m_model; }

private:
    void p_complete();

    int m_flag = 0;
    DatePickerModel m_model;
    CompleteBlock m_completeBlock;
    QPointer<PickerSheet> m_sheet;
    QPointer<DatePickerWheel> m_wheel;
};
