/*
 * The department picker of the region-wide flow. On load it sets up the search bar, the two lists
 * and the search by name that its base class provides. It then requests the department list and
 * shows its groups. Choosing a department stores it and pushes the screen listing that
 * department's doctors.
 */
#include "registration/AreaChooseDepartmentViewController.h"

#include "common/RequestScope.h"
#include "registration/AreaChooseDoctorViewController.h"

#include <QVBoxLayout>

AreaChooseDepartmentViewController::AreaChooseDepartmentViewController(QWidget *parent)
    : DepartmentChoiceViewController(parent)
{
    setObjectName(QStringLiteral("AreaChooseDepartmentViewController"));
}

void AreaChooseDepartmentViewController::viewDidLoad()
{
    DepartmentChoiceViewController::viewDidLoad();
    setTitle(QStringLiteral("选择科室"));

    // With no margins or spacing, the parts stack edge to edge in the order they are added: search
    // bar, lists, then name search.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addSearchBar(layout, QStringLiteral("搜索科室"));
    addLists(layout);
    addNameSearch(layout);

    // The call shows the busy indicator and alerts on failure. Only a successful answer fills the
    // group list.
    api()
        .call<DepartmentList>(QStringLiteral("100510"), {{QStringLiteral("hosId"), QString()}},
                              RequestScope::Errors::Alert)
        .busy()
        .success([this](const DepartmentList &answer) { showGroups(answer); });
}

void AreaChooseDepartmentViewController::selectDepartment(const Department &department)
{
    rememberDepartment(department);
    push(std::make_unique<AreaChooseDoctorViewController>());
}
