/*
 * Shows one doctor handed in through setDoctor. viewDidLoad builds the header labels and photo
 * from m_doctor, then the introduction page, then the bottom booking bar unless fromAreaDocIntro
 * is 1, so both properties must be set before the view loads. refresh runs on every appearance and
 * when the person changes. It asks for the doctor's details to fill the hospital name and the
 * favourite state. The booking button pushes the registration notice with the ids and name from
 * m_doctor.
 */
#include "registration/ProfessionalDoctorInfoViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"
#include "registration/DoctorHeader.h"
#include "registration/models/DoctorInfoRules.h"
#include "registration/RegistrationNoteViewController.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ProfessionalDoctorInfoViewController::ProfessionalDoctorInfoViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("ProfessionalDoctorInfoViewController"));
}

QString ProfessionalDoctorInfoViewController::docId() const
{
    // A null docId becomes an empty, non-null string. An id that is empty but non-null is returned
    // unchanged.
    return m_doctor.docId.isNull() ? QStringLiteral("") : m_doctor.docId;
}

void ProfessionalDoctorInfoViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("专家介绍"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    QHBoxLayout *row = DoctorHeader::row(header);
    m_docImageView = DoctorHeader::photoView(header);
    // A black shadow with no offset and a blur of 1 draws a thin outline around the photo rather
    // than a cast shadow.
    auto *shadow = new QGraphicsDropShadowEffect(m_docImageView);
    shadow->setBlurRadius(1);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    m_docImageView->setGraphicsEffect(shadow);
    // The photo is taken from m_doctor only here, so a later setDoctor does not reload it.
    m_docImageView->setImageWithURL(m_doctor.docPhoto, DoctorHeader::noPhoto());
    row->addWidget(m_docImageView, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(8);
    m_labelDocName = DoctorHeader::label(header, "labelDocName", TextStyle::Figure);
    m_labelDocName->setText(m_doctor.docName);
    m_labelDocTitle = DoctorHeader::label(header, "labelDocTitle", TextStyle::Caption);
    // The title and sex are worked out by DoctorInfoRules from the whole model, not read from a
    // single field.
    m_labelDocTitle->setText(DoctorInfoRules::docTitleName(m_doctor));
    m_labelSex = DoctorHeader::label(header, "labelSex", TextStyle::Caption);
    m_labelSex->setText(DoctorInfoRules::docSex(m_doctor));
    nameLine->addWidget(m_labelDocName);
    nameLine->addWidget(m_labelDocTitle);
    nameLine->addWidget(m_labelSex);
    nameLine->addStretch(1);
    texts->addLayout(nameLine);
    // The chosen department, not the doctor's own.
    m_labelDeptName = DoctorHeader::label(header, "labelDeptName", TextStyle::Caption);
    m_labelDeptName->setText(ChosenHospital::deptName());
    texts->addWidget(m_labelDeptName);
    // This label is left empty here. The hospital name arrives only with a successful refresh
    // answer.
    m_labelHosName = DoctorHeader::label(header, "labelHosName", TextStyle::Caption);
    texts->addWidget(m_labelHosName);
    row->addLayout(texts, 1);

    // The button gets the id as a callback, not as a value, so it reads docId at the moment it
    // acts.
    m_collectBtn = new DoctorFavouriteButton(
        this, [this] { return docId(); }, header);
    // The button is hidden when the hospital parameters switch favourites off. A refresh can also
    // hide it for an expert.
    m_collectBtn->setVisible(!DoctorInfoRules::favouritesOff(HospitalParameters(KQConfigure::parameters())));
    row->addWidget(m_collectBtn, 0, Qt::AlignTop);
    layout->addWidget(header);

    // The page is the screen's own: "重新加载" loads it again with the rest.
    m_introduceWebView = api().page(this, RequestScope::PageContent::Address);
    m_introduceWebView->setObjectName(QStringLiteral("introduceWebView"));
    m_introduceWebView->setAutoFillBackground(true);
    Theme::fill(m_introduceWebView, Theme::cellColor());
    layout->addWidget(m_introduceWebView, 1);
    // The page loads once, and only from a web address.
    const QUrl intro = DoctorInfoRules::introAddress(HospitalParameters(KQConfigure::parameters()),
                                                     AppConfig::instance().string(QStringLiteral("systemCode")),
                                                     docId(), ChosenHospital::hosId());
    // An empty address leaves the page blank instead of loading it.
    if (!intro.isEmpty())
        m_introduceWebView->loadRequest(intro);

    // On every road, the area one without the registration bar too.
    whenPersonChanges(
        [this] {
            // Whether the doctor is a favourite was the previous person's answer.
            m_collectBtn->setAction(CollectAction::None);
        },
        [this] { refresh(); });

    // Returning here leaves m_goRegistratView and m_goRegistratButton null, so their getters
    // return null when fromAreaDocIntro is 1.
    if (m_fromAreaDocIntro == 1)
        return;
    m_goRegistratView = new QWidget(this);
    m_goRegistratView->setObjectName(QStringLiteral("goRegistratView"));
    m_goRegistratView->setFixedHeight(50);
    m_goRegistratView->setAutoFillBackground(true);
    Theme::fill(m_goRegistratView, Theme::cellColor());
    auto *barShadow = new QGraphicsDropShadowEffect(m_goRegistratView);
    barShadow->setBlurRadius(3);
    // The negative offset casts the shadow upward, over the page above the bar.
    barShadow->setOffset(0, -1);
    barShadow->setColor(Theme::dimColor(51));
    m_goRegistratView->setGraphicsEffect(barShadow);
    auto *barLayout = new QHBoxLayout(m_goRegistratView);
    barLayout->setContentsMargins(0, 0, 0, 0);
    m_goRegistratButton = new QPushButton(QStringLiteral("  挂号"), m_goRegistratView);
    m_goRegistratButton->setObjectName(QStringLiteral("goRegistratButton"));
    m_goRegistratButton->setIcon(
        SvgImage::icon(QStringLiteral(":/images/HospitalIntroduceGoRegistrat.svg"), QSize(22, 22)));
    m_goRegistratButton->setIconSize(QSize(22, 22));
    // Expanding lets the button fill the whole 50 px bar, so the entire bar can be tapped.
    m_goRegistratButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Theme::setButtonStyle(m_goRegistratButton, ButtonStyle::Toolbar, TextStyle::Body);
    connect(m_goRegistratButton, &QPushButton::clicked, this,
            &ProfessionalDoctorInfoViewController::goRegistratBtnPress);
    barLayout->addWidget(m_goRegistratButton);
    layout->addWidget(m_goRegistratView);
}

void ProfessionalDoctorInfoViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    refresh();
}

void ProfessionalDoctorInfoViewController::refresh()
{
    api()
        .call<DocInfoModel>(QStringLiteral("100507"),
                            DoctorInfoRules::infoArgs(ChosenHospital::hosId(), docId(), Session::psnId()),
                            RequestScope::Errors::Silent)
        // A doctor is anyone's to look at; the favourite mark is the signed-in person's.
        .success([this](const DocInfoModel &answer) {
            m_labelHosName->setText(answer.hosName);
            // An expert's favourite button is hidden, but takeIsCollect still records the answer's
            // state on it.
            if (DoctorInfoRules::isExpert(answer.isExperts))
                m_collectBtn->hide();
            m_collectBtn->takeIsCollect(answer.isCollect);
        })
        // The mark falls back to "add"; the refusal itself the screen's failure view says.
        .unsuccessful([this] { m_collectBtn->setAction(CollectAction::Add); });
}

void ProfessionalDoctorInfoViewController::goRegistratBtnPress()
{
    auto note = std::make_unique<RegistrationNoteViewController>();
    // These values come from m_doctor as it was handed in, not from the refreshed answer. The
    // department id is the doctor's own, while the header shows ChosenHospital's department name.
    note->setDocId(m_doctor.docId);
    note->setDocName(m_doctor.docName);
    note->setDeptId(m_doctor.deptId);
    note->setFromTag(RegistrationNote::FromTag::FavouriteDoctor);
    push(std::move(note));
}
