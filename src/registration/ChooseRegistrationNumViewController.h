#pragma once

#include "registration/ChooseSlotViewController.h"

#include <QList>

class QLabel;
class QListView;
class QStandardItemModel;

// The numbers of one schedule (100708) as a grid, smallest first; a tapped
// number opens the confirm screen with the schedule and that slot. The
// numbers are asked for once.
class ChooseRegistrationNumViewController : public ChooseSlotViewController
{
    Q_OBJECT
public:
    explicit ChooseRegistrationNumViewController(QWidget *parent = nullptr);

    const QList<ScheduleSlot> &numnoArray() const { return m_numnoArray; }
    QListView *collectionView() const { return m_collectionView; }
    QLabel *labelHosName() const { return headline(); }
    QLabel *labelDate() const { return m_labelDate; }
    QLabel *labelAmpm() const { return m_labelAmpm; }
    QLabel *labelRegTitle() const { return m_labelRegTitle; }
    QLabel *labelRegfee() const { return m_labelRegfee; }

    void viewDidLoad() override;
    void chooseNumber(int index);

private:
    QList<ScheduleSlot> m_numnoArray;
    QListView *m_collectionView = nullptr;
    QStandardItemModel *m_items = nullptr;
    QLabel *m_labelDate = nullptr;
    QLabel *m_labelAmpm = nullptr;
    QLabel *m_labelRegTitle = nullptr;
    QLabel *m_labelRegfee = nullptr;
};
