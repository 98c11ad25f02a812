#pragma once

#include "common/BaseViewController.h"
#include "registration/models/SingleSch.h"

#include <QJsonObject>
#include <QList>

class QLabel;
class QListView;
class QStandardItemModel;

// The numbers of one schedule (100708) as a grid, smallest first; a tapped
// number opens the confirm screen with the schedule and that slot. The
// numbers are asked for once.
class ChooseRegistrationNumViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    explicit ChooseRegistrationNumViewController(QWidget *parent = nullptr);

    const SingleSch &sch() const { return m_sch; }
    void setSch(const SingleSch &sch) { m_sch = sch; }
    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }

    const QList<QJsonObject> &numnoArray() const { return m_numnoArray; }
    QListView *collectionView() const { return m_collectionView; }
    QLabel *labelHosName() const { return m_labelHosName; }
    QLabel *labelDate() const { return m_labelDate; }
    QLabel *labelAmpm() const { return m_labelAmpm; }
    QLabel *labelRegTitle() const { return m_labelRegTitle; }
    QLabel *labelRegfee() const { return m_labelRegfee; }

    void viewDidLoad() override;
    void chooseNumber(int index);

private:
    SingleSch m_sch;
    int m_ghRegType = 0;
    QString m_deptname;
    QList<QJsonObject> m_numnoArray;
    QListView *m_collectionView = nullptr;
    QStandardItemModel *m_items = nullptr;
    QLabel *m_labelHosName = nullptr;
    QLabel *m_labelDate = nullptr;
    QLabel *m_labelAmpm = nullptr;
    QLabel *m_labelRegTitle = nullptr;
    QLabel *m_labelRegfee = nullptr;
};
