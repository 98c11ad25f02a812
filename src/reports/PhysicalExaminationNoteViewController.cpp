/*
 * Shows the chosen hospital's checkup notice in the agreement screen and lets the user reach the
 * package list only after agreeing. viewDidLoad adds a purchase button below the notice and
 * requests the text for the current hospital with typeFlag 3. A successful reply is handed to
 * showNotice.
 */
#include "reports/PhysicalExaminationNoteViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "hospitals/models/HospitalText.h"
#include "platform/ui/Theme.h"
#include "reports/PhysicalExaminationViewController.h"

#include <QPushButton>
#include <QVBoxLayout>

PhysicalExaminationNoteViewController::PhysicalExaminationNoteViewController(QWidget *parent)
    : AgreeNoticeViewController(RequestScope::PageContent::ServiceText, parent)
{
    setObjectName(QStringLiteral("PhysicalExaminationNoteViewController"));
}

void PhysicalExaminationNoteViewController::viewDidLoad()
{
    AgreeNoticeViewController::viewDidLoad();

    m_purchaseButton = new QPushButton(QStringLiteral("购买套餐"), this);
    m_purchaseButton->setObjectName(QStringLiteral("purchaseButton"));
    m_purchaseButton->setMinimumHeight(Theme::buttonHeight());
    Theme::setButtonStyle(m_purchaseButton, ButtonStyle::Filled, TextStyle::Lead);
    connect(m_purchaseButton, &QPushButton::clicked, this,
            &PhysicalExaminationNoteViewController::purchaseButtonAction);
    // Added after the base screen is built, so it sits at the end of the notice layout.
    noticeLayout()->addWidget(m_purchaseButton);
    loadHospitalInfoInterfaceData();
}

void PhysicalExaminationNoteViewController::loadHospitalInfoInterfaceData()
{
    api()
        .call<HospitalText>(
            QStringLiteral("10040401"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("typeFlag"), QStringLiteral("3")}},
            RequestScope::Errors::Silent)
        .busy()
        .success([this](const HospitalText &notice) { showNotice(notice.content); });
}

void PhysicalExaminationNoteViewController::purchaseButtonAction()
{
    // Until the box is ticked the button only alerts. Once ticked, each press pushes a new
    // catalogue screen.
    if (!isAgree()) {
        alert(QStringLiteral("阅读并同意声明后购买套餐"));
        return;
    }
    push(std::make_unique<PhysicalExaminationViewController>());
}
