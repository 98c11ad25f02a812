/*
 * Sets up the shared department-choice page for booking at the chosen hospital: the title, an
 * optional back item, the current-hospital label, a search bar, the lists and the name search. It
 * then loads the department groups from service 100505 and routes a chosen department by fromTag.
 * fromTag must be set before viewDidLoad, since it decides which widgets show and where a choice
 * leads.
 */
#include "registration/ChooseDepartmentViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"
#include "registration/ChooseDoctorViewController.h"
#include "registration/RegistrationNoteViewController.h"
#include "registration/models/RegistrationNote.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ChooseDepartmentViewController::ChooseDepartmentViewController(QWidget *parent) : DepartmentChoiceViewController(parent)
{
    setObjectName(QStringLiteral("ChooseDepartmentViewController"));
}

void ChooseDepartmentViewController::viewDidLoad()
{
    DepartmentChoiceViewController::viewDidLoad();
    setTitle(QStringLiteral("选择科室"));
    // Only a presented page gets a back item, and it dismisses the page rather than popping it.
    if (m_fromTag == DepartmentChoice::FromTag::Presented) {
        BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
        connect(back, &BarButtonItem::triggered, this, &ChooseDepartmentViewController::cancelAction);
        navigationItem()->setLeftBarButtonItem(back);
    }

    // The base's addSearchBar, addLists and addNameSearch add to this layout in call order, so
    // label, search bar, lists and name search stack from top to bottom.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_labelNowHospital = new PlainLabel(QStringLiteral("当前医院：%1").arg(ChosenHospital::hosName()), this);
    m_labelNowHospital->setObjectName(QStringLiteral("labelNowHospital"));
    Theme::setTextStyle(m_labelNowHospital, TextStyle::Caption, Theme::secondaryTextColor());
    m_labelNowHospital->setContentsMargins(Theme::sideMargins(10, 10));
    // A hospital with speed dial gives the lists the whole height.
    m_labelNowHospital->setVisible(IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_SPEED_DIAL"))) != 1);
    layout->addWidget(m_labelNowHospital);

    addSearchBar(layout, QStringLiteral("搜索科室"));
    // The bar is always added but only shown for Notice, which matches searchesByName.
    searchBar()->setVisible(m_fromTag == DepartmentChoice::FromTag::Notice);
    addLists(layout);
    addNameSearch(layout);
    loadData();
}

void ChooseDepartmentViewController::loadData()
{
    QJsonObject args{{QStringLiteral("hosId"), ChosenHospital::hosId()}};
    const QString imei = DeviceIdentifier::withoutHyphens();
    // appImei is sent only when the device gives a non-empty identifier.
    if (!imei.isEmpty())
        args.insert(QStringLiteral("appImei"), imei);
    api()
        .call<DepartmentList>(QStringLiteral("100505"), args, RequestScope::Errors::Alert)
        .busy()
        .success([this](const DepartmentList &answer) { showGroups(answer); });
}

void ChooseDepartmentViewController::selectDepartment(const Department &department)
{
    // The department is remembered before any navigation, in every branch.
    rememberDepartment(department);
    // Notice goes to the doctor list, carrying ghRegType. Every other tag goes to the registration
    // note with fromSingleHosOrArea set to 1, and NoticeRoadThree also marks it
    // DepartmentRoadThree.
    if (m_fromTag == DepartmentChoice::FromTag::Notice) {
        auto doctors = std::make_unique<ChooseDoctorViewController>();
        doctors->setGhRegType(m_ghRegType);
        push(std::move(doctors));
        return;
    }
    auto note = std::make_unique<RegistrationNoteViewController>();
    note->setFromSingleHosOrArea(1);
    if (m_fromTag == DepartmentChoice::FromTag::NoticeRoadThree)
        note->setFromTag(RegistrationNote::FromTag::DepartmentRoadThree);
    push(std::move(note));
}

void ChooseDepartmentViewController::cancelAction()
{
    // For any other tag, cancel does nothing.
    if (m_fromTag == DepartmentChoice::FromTag::Presented)
        dismissViewControllerAnimated(true);
}
