#pragma once

#include "registration/DepartmentChoiceViewController.h"

// The region's standard departments (100510) in two lists, groups and the
// departments of the chosen group, with a search by name over all of them.
// A chosen department is stored and its doctors across the region listed.
class AreaChooseDepartmentViewController : public DepartmentChoiceViewController
{
    Q_OBJECT
public:
    explicit AreaChooseDepartmentViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void selectDepartment(const Department &department);

protected:
    void departmentTapped(const Department &department) override { selectDepartment(department); }
};
