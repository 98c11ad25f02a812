/*
 * Lets the signed-in person check in for their visits. Appearing or a person change goes through
 * showForPerson: without sign-in it presents sign-in once; otherwise it starts locating, at most
 * once per screen, and each fix reported while signed in reloads the list through the refresh-only
 * paging, which calls requestList. The answer is grouped by hospital into m_rows. A tap on the
 * button checks in when the visit lies within its hospital's radius of m_coordinate, stores the
 * result message by visit id in m_messages, reloads, then opens the certificate. A tap elsewhere
 * opens the certificate of a visit already reported. m_afterList holds the one action to run after
 * the next list load, and a footer web view shows the notice grown to its page height.
 */
#include "registration/ConsultationRegistViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "hospitals/models/HospitalText.h"
#include "platform/foundation/GroupBy.h"
#include "platform/json/IntegerValue.h"
#include "platform/location/LocationRequest.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"
#include "registration/CertificateViewController.h"
#include "registration/CheckInRules.h"
#include "registration/ConsultationRegistTableViewCell.h"
#include "registration/models/CheckInResult.h"

#include <QListView>
#include <QVBoxLayout>

ConsultationRegistViewController::ConsultationRegistViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("ConsultationRegistViewController"));
}

ConsultationRegistViewController::~ConsultationRegistViewController()
{
    // The request stops its source; it goes before the source it uses.
    delete m_location;
}

void ConsultationRegistViewController::setLocationSource(std::unique_ptr<LocationSource> source)
{
    // This call belongs before viewDidLoad. The LocationRequest made there keeps m_source.get(),
    // and a later call would destroy that source.
    m_source = std::move(source);
}

void ConsultationRegistViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("门诊报到"));
    Theme::fill(this, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    // A 15 px top margin sits above the table.
    layout->setContentsMargins(0, 15, 0, 0);
    layout->setSpacing(0);
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new ConsultationRegistTableViewCell);
    m_tableView->setModel(&m_rows);
    Theme::fill(m_tableView->listView()->viewport(), Theme::backgroundColor());
    layout->addWidget(m_tableView, 1);
    // The row rectangle is rebuilt at the origin so that btnRegistRect is checked in the same row
    // coordinates as the tap point, matching the painted button.
    connect(m_tableView, &TableView::rowTappedAt, this, [this](int section, int row, const QPoint &pointInRow) {
        const QRect rowRect(QPoint(0, 0), m_tableView->rowRect(section, row).size());
        if (ConsultationRegistTableViewCell::btnRegistRect(rowRect).contains(pointInRow))
            buttonClick(section, row);
        else
            didSelectRow(section, row);
    });

    // RefreshOnly mode: each refresh or reload goes to requestList.
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestList(request); }, this);

    if (!m_source)
        m_source = LocationRequest::createDefaultSource();
    // m_source keeps ownership, and the request only uses it, which is why the destructor deletes
    // m_location first.
    m_location = new LocationRequest(m_source.get());

    // The notice is service text: no scripts of its own; from elsewhere only its pictures and style sheets.
    m_notice = new WebView;
    m_notice->setObjectName(QStringLiteral("noticeView"));
    m_notice->setJavaScriptEnabled(false);
    m_notice->setRemoteContentAllowed(false);
    m_notice->setWebImagesAllowed(true);
    m_notice->setFixedHeight(1);
    connect(m_notice, &WebView::didFinishLoad, this, &ConsultationRegistViewController::noticeLoaded);
    auto *footer = new QWidget;
    auto *footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 20);
    footerLayout->setSpacing(0);
    auto *line = new QWidget(footer);
    line->setFixedHeight(1);
    Theme::fill(line, Theme::panelLineColor());
    footerLayout->addWidget(line);
    footerLayout->addWidget(m_notice);
    // Shown (one point high) from the start, so the page is laid out at its
    // full width before its height is read.
    m_tableView->setTableFooterView(footer);

    // Errors are silent. Only on success is the answer's content loaded as HTML, and noticeLoaded
    // resizes the view once loading ends.
    api()
        .call<HospitalText>(QStringLiteral("10040401"),
                            {{QStringLiteral("hosId"), QStringLiteral("")},
                             {QStringLiteral("typeFlag"), QStringLiteral("5")},
                             {QStringLiteral("psnId"), Session::psnId()}},
                            RequestScope::Errors::Silent)
        .success([this](const HospitalText &text) { m_notice->loadHTMLString(text.content); });
    whenPersonChanges([this] {
        // The visits and their results were someone else's; the position stays the device's.
        m_rows.setRows({});
        m_model.reset();
        m_messages.clear();
        m_afterList = {};
        // Clearing the flag lets sign-in be asked for again for the next person. m_locating,
        // m_located and m_coordinate are kept.
        m_askedSignIn = false;
        showForPerson();
    });
}

void ConsultationRegistViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    showForPerson();
}

void ConsultationRegistViewController::showForPerson()
{
    if (!Session::isSignedIn()) {
        // Every request carries the signed-in person: sign in first (asked
        // once), then the screen locates when it shows again.
        if (!m_askedSignIn) {
            m_askedSignIn = true;
            SignInGate::presentSignIn(this);
        }
        return;
    }
    // m_locating is never cleared, so a second appearance starts no new locating.
    if (!m_locating)
        startLocating();
}

void ConsultationRegistViewController::startLocating()
{
    m_locating = true;
    // A fix stores the coordinate and loads the list only if the person is still signed in. A
    // failure alerts and starts nothing further.
    m_location->start(
        [this](const GeoCoordinate &coordinate) {
            m_coordinate = coordinate;
            m_located = true;
            if (Session::isSignedIn())
                loadList();
        },
        [this](LocationSource::Failure) { alert(CheckInRules::locationFailedMessage()); });
}

void ConsultationRegistViewController::noticeLoaded()
{
    // The page's scroll height becomes the view's height once loading ends. An invalid result
    // leaves it at 1 px. The bound turns 0 into 1 and keeps 250 as 250.
    m_notice->evaluateDocumentScript(QStringLiteral("document.body.scrollHeight"), [this](const QVariant &height) {
        if (!height.isValid())
            return;
        m_notice->setFixedHeight(qBound(1, height.toInt(), 100000));
    });
}

// This is a member, not static, because the message role looks up m_messages by visitId. An
// unknown id gives an empty value, so no message section is drawn.
QVariant ConsultationRegistViewController::rowData(const SingleRegist &visit, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return visit.deptName;
    case ConsultationRegistTableViewCell::DocNameRole:
        return visit.docName;
    case ConsultationRegistTableViewCell::ReportFlagRole:
        return visit.reportFlag;
    case ConsultationRegistTableViewCell::ResultMessageRole:
        return m_messages.value(visit.visitId);
    default:
        return QVariant();
    }
}

void ConsultationRegistViewController::loadList(std::function<void()> afterSuccess)
{
    // A second loadList before the request starts replaces the earlier pending action.
    m_afterList = std::move(afterSuccess);
    m_paging->reload();
}

void ConsultationRegistViewController::requestList(const PageRequest &request)
{
    // Taking and clearing the action ties it to this request only, so a later pull-to-refresh runs
    // nothing.
    std::function<void()> afterSuccess = std::exchange(m_afterList, {});
    // The reload after a check-in reports errors silently; every other load shows them as alerts.
    const bool afterCheckIn = bool(afterSuccess);
    api()
        .call<std::optional<ConsulationRegistModel>>(QStringLiteral("101301"),
                                                     {{QStringLiteral("hosId"), QStringLiteral("")},
                                                      {QStringLiteral("psnId"), Session::psnId()},
                                                      {QStringLiteral("mapType"), QStringLiteral("1")}},
                                                     afterCheckIn ? RequestScope::Errors::Silent
                                                                  : RequestScope::Errors::Alert)
        .busy()
        .page(m_paging, request)
        .success([this, afterSuccess](const std::optional<ConsulationRegistModel> &model) {
            showList(model);
            if (afterSuccess)
                afterSuccess();
        })
        .failure([this, afterCheckIn](const QJsonValue &, const QString &) {
            if (!afterCheckIn)
                m_rows.setSections(m_rows.sections());
        });
}

void ConsultationRegistViewController::showList(const std::optional<ConsulationRegistModel> &model)
{
    m_model = model;
    QList<TableModel<SingleRegist>::Section> sections;
    // A null answer gives an empty list, and so no sections.
    const QList<SingleRegist> visits = m_model ? m_model->list : QList<SingleRegist>();
    // Visits are grouped by hosId, and each group's first visit gives the section's hospital name.
    for (const auto &group : groupBy(visits, [](const SingleRegist &visit) { return visit.hosId; }))
        sections.append({group.second.first().hosName, group.second, QString()});
    m_rows.setSections(sections);
}

std::optional<SingleRegist> ConsultationRegistViewController::visitWithId(const QString &visitId) const
{
    // The first visit with a matching id, searched across all sections, is returned.
    for (const auto &section : m_rows.sections())
        for (const SingleRegist &visit : section.rows)
            if (visit.visitId == visitId)
                return visit;
    return std::nullopt;
}

void ConsultationRegistViewController::buttonClick(int section, int row)
{
    if (section < 0 || section >= m_rows.sectionCount() || row < 0 || row >= m_rows.rowsInSection(section))
        return;
    // The row is copied, because it is changed below and captured for the certificate.
    SingleRegist visit = m_rows.at(section, row);
    // Only a live button ("报到") checks in.
    if (ConsultationRegistTableViewCell::buttonLook(visit.reportFlag)
        != ConsultationRegistTableViewCell::ButtonLook::Report)
        return;
    // The distance is measured from the hospital's point to the last stored fix.
    const double distance = m_source->distanceMetres(CheckInRules::hospitalPoint(visit), m_coordinate);
    // The radius comes from the configured parameters of the visit's own hospital.
    const HospitalParameters visitHospital(KQConfigure::parameters(QJsonValue(visit.hosId)));
    if (!CheckInRules::withinRadius(distance, CheckInRules::radius(visitHospital))) {
        alert(CheckInRules::tooFarMessage());
        return;
    }
    const QString visitId = visit.visitId;
    // The copy is marked reported, so the certificate fallback shows the visit as checked in even
    // when the reloaded list no longer holds it.
    visit.reportFlag = QStringLiteral("0");
    api()
        .call<CheckInResult>(QStringLiteral("101302"),
                             {{QStringLiteral("visitId"), visitId},
                              {QStringLiteral("psnId"), Session::psnId()},
                              {QStringLiteral("hosId"), visit.hosId},
                              {QStringLiteral("visitDate"), visit.visitDate},
                              {QStringLiteral("ampm"), visit.ampm}},
                             RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this, visitId, visit](const CheckInResult &result) {
            // The visit is found again by its id: the list may have changed meanwhile.
            for (int s = 0; s < m_rows.sectionCount(); ++s)
                for (int r = 0; r < m_rows.rowsInSection(s); ++r)
                    if (m_rows.at(s, r).visitId == visitId) {
                        // Every row with this id is marked reported, not only the first.
                        SingleRegist done = m_rows.at(s, r);
                        done.reportFlag = QStringLiteral("0");
                        m_rows.replaceRow(s, r, done);
                    }
            // Keyed by visit id, the message survives the reload and appears under whichever row
            // then has that id. It is cleared only on a person change.
            m_messages.insert(visitId, result.resultMessage);
            m_rows.setSections(m_rows.sections());
            // The certificate opens only if the reload succeeds, with the reloaded visit when its
            // id is still listed.
            loadList([this, visitId, visit] {
                // The certificate of the visit checked in, as the new list has it.
                openCertificate(visitWithId(visitId).value_or(visit));
            });
        })
        .failure([this](const QJsonValue &, const QString &) { m_rows.setSections(m_rows.sections()); });
}

void ConsultationRegistViewController::didSelectRow(int section, int row)
{
    if (section < 0 || section >= m_rows.sectionCount() || row < 0 || row >= m_rows.rowsInSection(section))
        return;
    const SingleRegist &visit = m_rows.at(section, row);
    // Only a visit whose flag reads as the integer 0 opens its certificate. A tap on a row with
    // any other flag does nothing.
    if (IntegerValue::of(visit.reportFlag) == 0)
        openCertificate(visit);
}

void ConsultationRegistViewController::openCertificate(const SingleRegist &visit)
{
    auto certificate = std::make_unique<CertificateViewController>();
    certificate->setModel(visit);
    push(std::move(certificate));
}
