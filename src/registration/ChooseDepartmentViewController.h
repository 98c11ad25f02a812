#pragma once

#include "registration/DepartmentChoiceViewController.h"
#include "registration/models/DepartmentChoice.h"

class QLabel;

// The departments of the chosen hospital (100505) in two lists: groups, and
// the departments of the chosen group. A tapped department becomes the
// chosen department; fromTag says where the booking goes on. Only when the
// notice page opened it can departments be searched by name.
class ChooseDepartmentViewController : public DepartmentChoiceViewController
{
    Q_OBJECT
    Q_PROPERTY(DepartmentChoice::FromTag fromTag READ fromTag WRITE setFromTag)
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    explicit ChooseDepartmentViewController(QWidget *parent = nullptr);

    DepartmentChoice::FromTag fromTag() const { return m_fromTag; }
    void setFromTag(DepartmentChoice::FromTag fromTag) { m_fromTag = fromTag; }
    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }

    QLabel *labelNowHospital() const { return m_labelNowHospital; }

    void viewDidLoad() override;
    void loadData();
    void selectDepartment(const Department &department);
    void cancelAction();

protected:
    void departmentTapped(const Department &department) override { selectDepartment(department); }
    bool searchesByName() const override { return m_fromTag == DepartmentChoice::FromTag::Notice; }

private:
    DepartmentChoice::FromTag m_fromTag = DepartmentChoice::FromTag::Unset;
    int m_ghRegType = 0;
    QLabel *m_labelNowHospital = nullptr;
};
