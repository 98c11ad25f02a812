#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/Theme.h"
#include "registration/models/SingleSch.h"
#include "registration/models/SlotList.h"

#include <functional>

class QLabel;
class QVBoxLayout;

// What the number grid and the time-slot list share: the schedule and
// registration type they are opened with, the head whose first line names
// department and doctor (the doctor in the theme colour), the one request
// for the schedule's slots (100708), and the confirm screen a chosen slot
// opens.
class ChooseSlotViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    const SingleSch &sch() const { return m_sch; }
    void setSch(const SingleSch &sch) { m_sch = sch; }
    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }

    // Builds the screen's column with the head; the screen adds its own
    // lines to headLayout() and its slots below.
    void viewDidLoad() override;

protected:
    ChooseSlotViewController(const QString &headlineName, TextStyle headlineStyle, QWidget *parent);

    QVBoxLayout *screenLayout() const { return m_layout; }
    QWidget *head() const { return m_head; }
    QVBoxLayout *headLayout() const { return m_headLayout; }
    QLabel *headline() const { return m_headline; }

    // Asks for the slots once; shown gets the answer.
    void askSlots(std::function<void(const SlotList &)> shown);
    // The confirm screen with the schedule and this slot.
    void openConfirm(const ScheduleSlot &slot);

private:
    SingleSch m_sch;
    int m_ghRegType = 0;
    QString m_headlineName;
    TextStyle m_headlineStyle;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_head = nullptr;
    QVBoxLayout *m_headLayout = nullptr;
    QLabel *m_headline = nullptr;
};
