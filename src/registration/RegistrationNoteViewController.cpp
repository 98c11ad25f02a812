/*
 * Shows the registration notice before booking and sends the user on once they have agreed.
 * viewDidLoad adds a title label and a tips label above the notice layout from
 * AgreeNoticeViewController, then one button per registration type, hidden where the hospital's
 * reservation type does not offer it. loadHospitalInfoInterfaceData fills the tips and the
 * protocol from two separate requests. A button press first checks the agreement, then asks
 * RegistrationTypeButtons where the opener's fromTag and fromSingleHosOrArea lead, and pushes that
 * screen with the button's registration type. The opener therefore sets those properties, and the
 * doctor fields, before any press.
 */
#include "registration/RegistrationNoteViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "hospitals/models/HospitalInformation.h"
#include "hospitals/models/HospitalText.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"
#include "registration/ChooseDepartmentViewController.h"
#include "registration/ChooseDoctorViewController.h"
#include "registration/DoctorViewController.h"
#include "registration/models/RegistrationTypeButtons.h"
#include "registration/models/DepartmentChoice.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same page name opens the page-view log in viewWillAppear and closes it in viewWillDisappear,
// which keeps the two calls paired.
const QString kNotePageName = QStringLiteral("挂号须知界面(page)");

} // namespace

RegistrationNoteViewController::RegistrationNoteViewController(QWidget *parent)
    : AgreeNoticeViewController(RequestScope::PageContent::HospitalText, parent)
{
    setObjectName(QStringLiteral("RegistrationNoteViewController"));
}

void RegistrationNoteViewController::viewDidLoad()
{
    AgreeNoticeViewController::viewDidLoad();
    setTitle(QStringLiteral("手机挂号"));
    // This event begins once per load of the view, not on each appearance.
    StatisticsClient::shared().beginEvent(QStringLiteral("registrUntilPayComplete"),
                                          QStringLiteral("进入挂号须知界面(event)"));

    QVBoxLayout *layout = noticeLayout();

    // The title text depends on the configured pay mode.
    m_noticeTitleLabel =
        new PlainLabel(RegistrationTypeButtons::noticeTitle(KQConfigure::configure(QStringLiteral("PAY_MODE"))), this);
    m_noticeTitleLabel->setObjectName(QStringLiteral("noticeTitleLabel"));
    m_noticeTitleLabel->setFont(Theme::font(TextStyle::Title));
    m_noticeTitleLabel->setAlignment(Qt::AlignHCenter);
    // Indexes 0 and 1 put the title and then the tips above whatever the notice layout already
    // holds. The buttons are appended after it.
    layout->insertWidget(0, m_noticeTitleLabel);

    m_warmTipsLabel = new PlainLabel(this);
    m_warmTipsLabel->setObjectName(QStringLiteral("warmTipsLabel"));
    m_warmTipsLabel->setWordWrap(true);
    // Plain text is used because the tips arrive as markup and are stripped before being set.
    m_warmTipsLabel->setTextFormat(Qt::PlainText);
    Theme::setTextStyle(m_warmTipsLabel, TextStyle::Caption, Theme::alertAccentColor());
    layout->insertWidget(1, m_warmTipsLabel);

    const QString reservationType = KQConfigure::configure(QStringLiteral("HOS_RESERVATION_TYPE"));
    for (const RegistrationTypeButtons::Button &type : RegistrationTypeButtons::buttons()) {
        auto *button = new QPushButton(type.title, this);
        button->setObjectName(type.objectName);
        button->setProperty("tag", type.tag);
        button->setMinimumHeight(Theme::buttonHeight());
        Theme::setButtonStyle(button, ButtonStyle::Filled, TextStyle::Lead);
        // A type the hospital does not allow takes no room at all.
        button->setVisible(RegistrationTypeButtons::isOffered(reservationType, type));
        const int tag = type.tag;
        // The tag is copied into the capture, so each button reports its own type.
        connect(button, &QPushButton::clicked, this, [this, tag] { appointmentButtonAction(tag); });
        layout->addWidget(button);
        m_typeButtons.append(button);
    }

    // The requests go out only after the widgets exist, because their answers write into
    // m_warmTipsLabel and the notice.
    loadHospitalInfoInterfaceData();
}

void RegistrationNoteViewController::viewWillAppear(bool animated)
{
    // The base class runs first, then the page-view log opens. Each appearance also ends the
    // homeRegisterStart event.
    BaseViewController::viewWillAppear(animated);
    StatisticsClient::shared().beginLogPageView(kNotePageName);
    StatisticsClient::shared().endEvent(QStringLiteral("homeRegisterStart"),
                                        QStringLiteral("挂号须知页面访问次数(event)"));
}

void RegistrationNoteViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    StatisticsClient::shared().endLogPageView(kNotePageName);
}

void RegistrationNoteViewController::loadHospitalInfoInterfaceData()
{
    api()
        .call<HospitalText>(QStringLiteral("10040401"),
                            {{QStringLiteral("hosId"), ChosenHospital::hosId()},
                             {QStringLiteral("typeFlag"), QStringLiteral("8")},
                             {QStringLiteral("psnId"), QString()}},
                            RequestScope::Errors::Silent)
        .success([this](const HospitalText &text) {
            const QString content = text.content;
            // Empty content hides the tips label so it takes no room. Otherwise the content's
            // markup is stripped to plain text.
            if (content.isEmpty()) {
                m_warmTipsLabel->hide();
                return;
            }
            m_warmTipsLabel->setText(HtmlText::plainText(content));
        });
    // This second request is independent of the first, and only it shows the busy indicator. Its
    // protocol text goes to showNotice.
    api()
        .call<HospitalInformation>(
            QStringLiteral("100501"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("mapType"), QStringLiteral("2")}},
            RequestScope::Errors::Silent)
        .busy()
        .success([this](const HospitalInformation &information) { showNotice(information.orderProtocl); });
}

void RegistrationNoteViewController::appointmentButtonAction(int tag)
{
    // No press does anything until the agree control is checked, and the user is told why.
    if (!isAgree()) {
        alert(RegistrationTypeButtons::agreeFirstMessage());
        return;
    }
    // The destination depends only on how the screen was opened, not on which button was pressed.
    // The tag only picks the registration type and the statistics event.
    const RegistrationTypeButtons::Next next = RegistrationTypeButtons::next(m_fromTag, m_fromSingleHosOrArea);
    // With no destination, nothing is logged or pushed.
    if (next == RegistrationTypeButtons::Next::Nothing)
        return;
    // The type stays 0 when the tag matches no known button.
    int ghRegType = 0;
    if (const RegistrationTypeButtons::Button *button = RegistrationTypeButtons::buttonForTag(tag)) {
        StatisticsClient::shared().event(button->event, button->label);
        ghRegType = button->ghRegType;
    }
    switch (next) {
    case RegistrationTypeButtons::Next::DoctorScreen: {
        auto doctor = std::make_unique<DoctorViewController>();
        // The doctor screen gets the doctor, department and name that the opener set, together
        // with the chosen type.
        doctor->setDocId(m_docId);
        doctor->setDeptId(m_deptId);
        doctor->setDocName(m_docName);
        doctor->setGhRegType(ghRegType);
        push(std::move(doctor));
        break;
    }
    case RegistrationTypeButtons::Next::DepartmentChoice: {
        auto departments = std::make_unique<ChooseDepartmentViewController>();
        // This marks the department choice as opened from this notice.
        departments->setFromTag(DepartmentChoice::FromTag::Notice);
        departments->setGhRegType(ghRegType);
        push(std::move(departments));
        break;
    }
    case RegistrationTypeButtons::Next::DoctorList: {
        auto doctors = std::make_unique<ChooseDoctorViewController>();
        doctors->setGhRegType(ghRegType);
        push(std::move(doctors));
        break;
    }
    case RegistrationTypeButtons::Next::Nothing:
        break;
    }
}
