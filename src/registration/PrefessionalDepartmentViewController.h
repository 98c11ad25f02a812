#pragma once

#include "registration/DepartmentChoiceViewController.h"
#include "registration/ProfessionalDoctorTableViewCell.h"

// The chosen hospital's departments (100505) in two lists, leading to the
// department's expert doctors, and a search of doctors by text (100508)
// whose results open the doctor information screen.
class PrefessionalDepartmentViewController : public DepartmentChoiceViewController
{
    Q_OBJECT
public:
    explicit PrefessionalDepartmentViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    QList<DocInfoModel> arrDoctors() const { return m_arrDoctors; }

    void searchBarSearchButtonClicked();
    void selectResult(int row);
    void cancelAction();

protected:
    void departmentTapped(const Department &department) override;

private:
    void searchDoctors(const QString &text);

    QList<DocInfoModel> m_arrDoctors;
    TableModel<DocInfoModel> m_resultRows{&ProfessionalDoctorTableViewCell::searchResultRow};
};
