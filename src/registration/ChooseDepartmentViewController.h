#pragma once

#include "registration/DepartmentChoiceViewController.h"

class QLabel;

// The departments of the chosen hospital (100505) in two lists: groups, and
// the departments of the chosen group. A tapped department becomes the
// chosen department; fromTag says where the booking goes on. Only under
// fromTag 4 (opened by the notice page) can departments be searched by name.
class ChooseDepartmentViewController : public DepartmentChoiceViewController
{
    Q_OBJECT
    Q_PROPERTY(int fromTag READ fromTag WRITE setFromTag)
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    explicit ChooseDepartmentViewController(QWidget *parent = nullptr);

    int fromTag() const { return m_fromTag; }
    void setFromTag(int fromTag) { m_fromTag = fromTag; }
    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }

    QLabel *labelNowHospital() const { return m_labelNowHospital; }

    void viewDidLoad() override;
    void loadData();
    void selectDepartment(const QJsonObject &department);
    void cancelAction();

protected:
    void departmentTapped(const QJsonObject &department) override { selectDepartment(department); }
    bool searchesByName() const override { return m_fromTag == 4; }

private:
    int m_fromTag = 0;
    int m_ghRegType = 0;
    QLabel *m_labelNowHospital = nullptr;
};
