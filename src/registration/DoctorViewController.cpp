/*
 * Builds and drives one doctor's screen: a header with photo, name, sex, title, hospital and
 * favourite button, then a segment control that switches between a schedule list and a web
 * introduction page. viewDidLoad builds the widgets once. Each viewWillAppear calls Refresh, which
 * asks the schedule function chosen from m_schId and m_ghRegType, fills m_rows and m_schModel, and
 * then asks 100507 for the doctor at most once per refresh, guarded by m_doctorIn. eventFilter
 * records where the table was pressed, so scheduleRowTapped can require the press to land on the
 * state button before schTableViewCellBtnClickWithIndexPath picks the next screen. A change of
 * person clears the favourite state and refreshes.
 */
#include "registration/DoctorViewController.h"

#include "common/RequestScope.h"
#include "common/SegmentedControl.h"
#include "common/SignInGate.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"
#include "registration/ChooseRegistrationNumViewController.h"
#include "registration/ChooseRegistrationTimeViewController.h"
#include "registration/DoctorHeader.h"
#include "registration/InfoViewController.h"
#include "registration/models/DocInfoModel.h"
#include "registration/models/DoctorInfoRules.h"
#include "registration/models/ScheduleRules.h"
#include "registration/SchTableViewCell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives callers a non-null string. A null QString becomes an empty one; any other string, empty or
// not, is returned unchanged.
QString emptyIfNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// Widgets are not built here but in viewDidLoad, so every widget accessor returns null until then.
DoctorViewController::DoctorViewController(QWidget *parent) : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("DoctorViewController"));
}

QString DoctorViewController::docId() const
{
    // An unset doctor id reads as empty, so the isEmpty checks in Refresh treat it as no doctor.
    return emptyIfNull(m_docId);
}

QString DoctorViewController::deptId() const
{
    // Any set value wins, even an empty one: after setDeptId("") this returns "" and not the
    // stored department. Only a null m_deptId falls back.
    if (!m_deptId.isNull())
        return m_deptId;
    return emptyIfNull(ChosenHospital::deptId());
}

// Maps a schedule to table roles: the date line as display text, the state name as the button
// title, and the button look as an int so it fits a QVariant. Other roles get an invalid QVariant.
QVariant DoctorViewController::rowData(const SingleSch &sch, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return ScheduleRules::dateLine(sch);
    case SchTableViewCell::ButtonTitleRole:
        return sch.schStateName;
    case SchTableViewCell::ButtonLookRole:
        return int(ScheduleRules::buttonLook(sch.schState));
    default:
        return QVariant();
    }
}

QButtonGroup *DoctorViewController::segmentControl() const
{
    // Null until viewDidLoad has created m_segment.
    return m_segment ? m_segment->buttonGroup() : nullptr;
}

void DoctorViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("预约医生"));

    // The layout stacks header, segment, schedule part and web page. The last two have stretch 1,
    // so whichever is visible takes the remaining height.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("bannerImageView"));
    buildHeader(header);
    layout->addWidget(header);

    // The segment control just below the picture, 16 points in from each side.
    m_segment = new SegmentedControl({QStringLiteral("预约挂号"), QStringLiteral("医生详情")}, this);
    m_segment->setMetrics(28, QMargins(16, 8, 16, 8));
    // segValueChanged gets the tapped index and swaps the schedule part and the web page.
    connect(m_segment, &SegmentedControl::segmentTapped, this, &DoctorViewController::segValueChanged);
    layout->addWidget(m_segment);

    m_schView = new QWidget(this);
    m_schView->setObjectName(QStringLiteral("schView"));
    auto *schLayout = new QVBoxLayout(m_schView);
    schLayout->setContentsMargins(0, 0, 0, 0);
    m_schTableView = new TableView(m_schView);
    m_schTableView->setObjectName(QStringLiteral("schTableView"));
    m_schTableView->setCellDelegate(new SchTableViewCell);
    m_schTableView->setModel(&m_rows);
    // rowTapped gives only a section and a row, so the press position is taken from the viewport
    // here; scheduleRowTapped tests it against the state button.
    m_schTableView->listView()->viewport()->installEventFilter(this);
    // The section is ignored because m_rows is given a single section, so rows are read at section
    // 0.
    connect(m_schTableView, &TableView::rowTapped, this, [this](int, int row) { scheduleRowTapped(row); });
    schLayout->addWidget(m_schTableView);

    // The placeholder shares m_schView with the table, and showSchedules shows exactly one of the
    // two. It starts hidden until a schedule answer or an empty funcode decides.
    m_noSchedule = new QWidget(m_schView);
    m_noSchedule->setObjectName(QStringLiteral("noSchedule"));
    auto *noLayout = new QVBoxLayout(m_noSchedule);
    noLayout->setAlignment(Qt::AlignCenter);
    QLabel *noScheduleImg = new PlainLabel(m_noSchedule);
    noScheduleImg->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/noSchedule.svg"), QSize(90, 90)));
    noScheduleImg->setAlignment(Qt::AlignCenter);
    QLabel *noScheduleLbl = new PlainLabel(QStringLiteral("该医生暂无排班"), m_noSchedule);
    noScheduleLbl->setObjectName(QStringLiteral("noScheduleLbl"));
    noScheduleLbl->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(noScheduleLbl, TextStyle::Body, Theme::placeholderTextColor());
    noLayout->addWidget(noScheduleImg);
    noLayout->addWidget(noScheduleLbl);
    m_noSchedule->hide();
    schLayout->addWidget(m_noSchedule, 1);
    layout->addWidget(m_schView, 1);

    m_detailWebView = new WebView(this);
    m_detailWebView->setObjectName(QStringLiteral("detailWebView"));
    m_detailWebView->hide();
    layout->addWidget(m_detailWebView, 1);
    api().keepsPage(m_detailWebView);
    // The introduction page loads once, and only from a web address.
    const QUrl intro = DoctorInfoRules::introAddress(HospitalParameters(KQConfigure::parameters()),
                                                     AppConfig::instance().string(QStringLiteral("systemCode")),
                                                     docId(), ChosenHospital::hosId());
    if (!intro.isEmpty())
        m_detailWebView->loadRequest(intro);
    // The first callback drops the favourite action. The second calls Refresh, which asks 100507
    // again with Session::psnId(), so the new person's favourite mark comes back.
    whenPersonChanges(
        [this] {
            // Whether the doctor is a favourite was the previous person's answer.
            m_collectBtn->setAction(CollectAction::None);
        },
        [this] { Refresh(); });
}

// Lays out the header row: the photo at the top left; a column holding the name and sex line, the
// title and the hospital; and the favourite button on the right. The name starts as m_docName set
// before viewDidLoad, and loadDoctorInfo replaces it when the answer has one.
void DoctorViewController::buildHeader(QWidget *header)
{
    QHBoxLayout *row = DoctorHeader::row(header);
    m_docImageView = DoctorHeader::photoView(header);
    row->addWidget(m_docImageView, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(8);
    m_docNameLabel = DoctorHeader::label(header, "docNameLabel", TextStyle::Figure);
    m_docNameLabel->setText(m_docName);
    m_docSexLabel = DoctorHeader::label(header, "docSexLabel", TextStyle::Caption);
    nameLine->addWidget(m_docNameLabel);
    nameLine->addWidget(m_docSexLabel);
    nameLine->addStretch(1);
    texts->addLayout(nameLine);
    m_docJobLabel = DoctorHeader::label(header, "docJobLabel", TextStyle::Caption);
    texts->addWidget(m_docJobLabel);
    m_hospitalLabel = DoctorHeader::label(header, "hospitalLabel", TextStyle::Caption);
    m_hospitalLabel->setText(ChosenHospital::hosName());
    texts->addWidget(m_hospitalLabel);
    row->addLayout(texts, 1);

    // The button reads the doctor id through a callback, so it uses whatever docId() returns when
    // it acts.
    m_collectBtn = new DoctorFavouriteButton(
        this, [this] { return docId(); }, header);
    // The button is hidden when the hospital parameters turn favourites off or m_docName is an
    // ordinary-clinic name. loadDoctorInfo can also hide it for experts, and nothing in this file
    // shows it again.
    m_collectHidden = DoctorInfoRules::favouritesOff(HospitalParameters(KQConfigure::parameters()))
                      || ScheduleRules::isOrdinaryClinicName(m_docName);
    m_collectBtn->setVisible(!m_collectHidden);
    row->addWidget(m_collectBtn, 0, Qt::AlignTop);
}

void DoctorViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    Refresh();
}

void DoctorViewController::Refresh()
{
    // Each appearance asks for the doctor again, after the schedules.
    m_doctorIn = false;
    // The function code depends on whether a schedule id is set and on the registration type.
    const QString funcode = ScheduleRules::scheduleFuncode(m_schId, m_ghRegType);
    if (funcode.isEmpty()) {
        // Neither a group nor a registration type: no schedule function to ask.
        showSchedules(false);
        // With no schedule to ask for, the doctor is asked for directly when there is an id.
        // Without an id, the button is set to Add and no request is made.
        if (!docId().isEmpty())
            loadDoctorInfo();
        else
            m_collectBtn->setAction(CollectAction::Add);
        return;
    }
    // deptId and hosId are always sent, and categor only when set. A set schId sends schId and
    // resType instead of docId: schId "S1" with type 2 sends schId "S1" and resType "2".
    QJsonObject args{{QStringLiteral("deptId"), deptId()},
                     {QStringLiteral("hosId"), emptyIfNull(ChosenHospital::hosId())}};
    if (!m_categor.isNull())
        args.insert(QStringLiteral("categor"), m_categor);
    if (!m_schId.isNull()) {
        args.insert(QStringLiteral("schId"), m_schId);
        args.insert(QStringLiteral("resType"), QString::number(m_ghRegType));
    } else {
        args.insert(QStringLiteral("docId"), docId());
    }
    // Errors stay silent. The complete handler asks for the doctor only while m_doctorIn is still
    // false for this refresh.
    api()
        .call<std::optional<SchJsonModel>>(funcode, args, RequestScope::Errors::Silent)
        .busy()
        .complete([this] {
            // The doctor information takes over the busy indicator. Schedules
            // sent again by "重新加载" ask no more for a doctor answered since.
            if (docId().isEmpty())
                m_collectBtn->setAction(CollectAction::Add);
            else if (!m_doctorIn)
                loadDoctorInfo();
        })
        .success([this](const std::optional<SchJsonModel> &answer) {
            m_schModel = answer;
            // A missing answer and an empty list both clear m_rows and show the placeholder. With
            // no rows, scheduleRowTapped rejects every row.
            const QList<SingleSch> schedules = answer ? answer->dataList : QList<SingleSch>();
            if (schedules.isEmpty()) {
                m_rows.clear();
                showSchedules(false);
                return;
            }
            // The department name comes from the first schedule, falling back to the stored one. A
            // non-empty result is stored in ChosenHospital, where InfoViewController's
            // bookingContext reads it.
            const QString dept = ScheduleRules::deptName(schedules.first(), ChosenHospital::deptName());
            if (!dept.isEmpty())
                ChosenHospital::setDeptName(dept);
            const QString strip = ChosenHospital::deptName();
            // One section, headed by the department name. Its row order matches
            // m_schModel->dataList, which schTableViewCellBtnClickWithIndexPath indexes by the
            // same row.
            m_rows.setSections({{emptyIfNull(strip), schedules, QString()}});
            showSchedules(true);
        });
}

void DoctorViewController::showSchedules(bool any)
{
    // Exactly one of table and placeholder is visible.
    m_schTableView->setVisible(any);
    m_noSchedule->setVisible(!any);
}

// Asks 100507 with the hospital, the doctor and the signed-in person, silently and with the busy
// indicator.
void DoctorViewController::loadDoctorInfo()
{
    api()
        .call<DocInfoModel>(QStringLiteral("100507"),
                            DoctorInfoRules::infoArgs(ChosenHospital::hosId(), docId(), Session::psnId()),
                            RequestScope::Errors::Silent)
        // A doctor is anyone's to look at; the favourite mark is the signed-in person's.
        .busy()
        .success([this](const DocInfoModel &doctor) {
            // Marks the doctor as answered, so a later complete handler in this refresh does not
            // ask again.
            m_doctorIn = true;
            // Experts lose the button for the rest of this screen's life, since m_collectHidden is
            // never cleared.
            if (DoctorInfoRules::isExpert(doctor.isExperts)) {
                m_collectHidden = true;
                m_collectBtn->hide();
            }
            // Falls back to DoctorHeader::noPhoto() when the photo is missing.
            m_docImageView->setImageWithURL(doctor.docPhoto, DoctorHeader::noPhoto());
            m_collectBtn->takeIsCollect(doctor.isCollect);
            // A null name keeps the one given through setDocName.
            if (!doctor.docName.isNull())
                m_docNameLabel->setText(doctor.docName);
            m_docSexLabel->setText(DoctorInfoRules::docSex(doctor));
            m_docJobLabel->setText(doctor.docTitle);
        });
}

void DoctorViewController::segValueChanged(int index)
{
    // Index 0 shows the schedules; any other index shows the introduction page.
    m_schView->setVisible(index == 0);
    m_detailWebView->setVisible(index != 0);
}

bool DoctorViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Both press and release positions are stored in viewport coordinates, so m_lastPress holds
    // the latest when rowTapped arrives. The event is always passed on and never consumed.
    if (m_schTableView && watched == m_schTableView->listView()->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        m_lastPress = static_cast<QMouseEvent *>(event)->position().toPoint();
    return BaseViewController::eventFilter(watched, event);
}

void DoctorViewController::scheduleRowTapped(int row)
{
    // Stale or negative rows are dropped before any geometry is read.
    if (row < 0 || row >= m_rows.rows().size())
        return;
    // Only the state button of an open schedule leads on.
    const QRect rect = m_schTableView->rowRect(0, row);
    if (!SchTableViewCell::btnRect(rect).contains(m_lastPress))
        return;
    // Only schedules whose button looks Open lead on; other states stay inert even when their
    // button is pressed.
    if (ScheduleRules::buttonLook(m_rows.at(0, row).schState) != ScheduleRules::ButtonLook::Open)
        return;
    schTableViewCellBtnClickWithIndexPath(row);
}

void DoctorViewController::schTableViewCellBtnClickWithIndexPath(int row)
{
    // Public, so it checks its row again against m_schModel rather than m_rows.
    if (!m_schModel || row < 0 || row >= m_schModel->dataList.size())
        return;
    const SingleSch sch = m_schModel->dataList.at(row);
    std::unique_ptr<ViewController> next;
    // The next step depends on the hospital parameters, the registration type and whether anyone
    // is signed in.
    switch (ScheduleRules::afterScheduleTap(HospitalParameters(KQConfigure::parameters()), m_ghRegType,
                                            Session::isSignedIn())) {
    case ScheduleRules::Next::SignIn:
        // After signing in, the user has to tap the schedule again.
        SignInGate::presentSignIn(this);
        return;
    case ScheduleRules::Next::Nothing:
        return;
    // Each screen that can follow gets the same schedule and registration type.
    case ScheduleRules::Next::TimeList: {
        auto time = std::make_unique<ChooseRegistrationTimeViewController>();
        time->setSch(sch);
        time->setGhRegType(m_ghRegType);
        next = std::move(time);
        break;
    }
    case ScheduleRules::Next::NumberGrid: {
        auto grid = std::make_unique<ChooseRegistrationNumViewController>();
        grid->setSch(sch);
        grid->setGhRegType(m_ghRegType);
        next = std::move(grid);
        break;
    }
    case ScheduleRules::Next::Confirm: {
        auto info = std::make_unique<InfoViewController>();
        info->setSch(sch);
        info->setGhRegType(m_ghRegType);
        next = std::move(info);
        break;
    }
    }
    // Only the three screen cases reach here, so next is never null at this point.
    push(std::move(next));
}
