#include "reports/PhysicalExaminationNoteViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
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
    m_purchaseButton->setMinimumHeight(42);
    m_purchaseButton->setFont(Theme::systemFont(16));
    m_purchaseButton->setStyleSheet(Theme::filledButtonStyle(Theme::themeColor()));
    connect(m_purchaseButton, &QPushButton::clicked, this,
            &PhysicalExaminationNoteViewController::purchaseButtonAction);
    noticeLayout()->addWidget(m_purchaseButton);
    loadHospitalInfoInterfaceData();
}

void PhysicalExaminationNoteViewController::loadHospitalInfoInterfaceData()
{
    api()
        .call<QJsonObject>(
            QStringLiteral("10040401"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("typeFlag"), QStringLiteral("3")}},
            RequestScope::Errors::Silent)
        .busy()
        .success([this](const QJsonObject &answer) {
            const QJsonValue content = answer.value(QStringLiteral("content"));
            showNotice(content.isString() ? content.toString() : QString());
        });
}

void PhysicalExaminationNoteViewController::purchaseButtonAction()
{
    if (!isAgree()) {
        alert(QStringLiteral("阅读并同意声明后购买套餐"));
        return;
    }
    push(std::make_unique<PhysicalExaminationViewController>());
}
