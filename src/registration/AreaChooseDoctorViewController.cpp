/*
 * The region-wide doctor list for the chosen department. On load it builds a filter bar with two
 * drop-down panels: districts with their hospitals, and a grid of doctor titles and hospital
 * levels. Under the bar sits a paged doctor table, and locating starts at once. A position, or its
 * failure, leads to the hospital request, and the hospital request's completion asks for the first
 * page of doctors. The titles answer is followed by a levels request, and each answer refills the
 * grid. The filters in m_filters (hospital, title, level) are sent with each doctor-page request,
 * and each confirmed change reloads from page one. Tapping a doctor records its hospital and opens
 * that doctor's information screen.
 */
#include "registration/AreaChooseDoctorViewController.h"

#include "common/FilterPanel.h"
#include "common/ListPairPanel.h"
#include "common/RequestScope.h"
#include "common/RkDropDownListView.h"
#include "common/SelectableButton.h"
#include "core/ChosenHospital.h"
#include "platform/location/LocationRequest.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/AreaChooseDoctorTableViewCell.h"
#include "registration/models/AreaDoctorPage.h"
#include "registration/HospitalOffice1TableViewCell.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/SearchDocViewController.h"
#include "registration/ZubDetailTableViewCell.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// A district row is marked selected by position: its district's indexOf in m_arrArea must equal
// m_selectedDistrict. For equal districts listed twice, only the first can be marked.
AreaChooseDoctorViewController::AreaChooseDoctorViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_rows(&AreaChooseDoctorTableViewCell::rowData),
      m_areaRows([this](const DistrictList::District &district, int role) {
          return HospitalOffice1TableViewCell::rowData(district.districtName,
                                                       m_arrArea.indexOf(district) == m_selectedDistrict, role);
      }),
      m_hosRows(&ZubDetailTableViewCell::rowData)
{
    setObjectName(QStringLiteral("AreaChooseDoctorViewController"));
}

AreaChooseDoctorViewController::~AreaChooseDoctorViewController()
{
    // The request stops its source; it goes before a source this screen owns.
    delete m_location;
}

QJsonValue AreaChooseDoctorViewController::deptId() const
{
    // Without a chosen department the key stays out of the arguments.
    return ChosenHospital::hasDepartment() ? QJsonValue(ChosenHospital::deptId()) : QJsonValue(QJsonValue::Undefined);
}

void AreaChooseDoctorViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("相关医生"));

    // The search button opens the doctor search with this screen's fromTag.
    BarButtonItem *search = BarButtonItem::withImage(QStringLiteral(":/images/icon-search.svg"));
    search->setObjectName(QStringLiteral("searchButton"));
    connect(search, &BarButtonItem::triggered, this, &AreaChooseDoctorViewController::goSearchDoctor);
    navigationItem()->setRightBarButtonItem(search);

    m_listView = new RkDropDownListView(this);
    m_listView->btn1()->setText(QStringLiteral("全部医院"));
    m_listView->btn2()->setText(QStringLiteral("职称/等级"));
    // The bar keeps its own height. The panels are handed over separately and placed by the bar.
    m_listView->setFixedHeight(RkDropDownListView::barHeight());
    m_listView->setDelegate(this);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new AreaChooseDoctorTableViewCell);
    m_tableView->setModel(&m_rows);
    // With load-more on, the table asks the paging for further pages; requestPage answers both
    // first and later pages.
    m_tableView->setLoadMoreEnabled(true);
    m_tableView->setEmptyText(QStringLiteral("暂无相关医生"));
    m_tableView->emptyView()->setObjectName(QStringLiteral("viewContainNoDoctor"));
    connect(m_tableView, &TableView::rowTapped, this, &AreaChooseDoctorViewController::didSelectRow);
    // The first page waits for the hospitals (see startLocating).
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); }, this);

    // The bar sits on top and the table takes all remaining height.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_listView);
    layout->addWidget(m_tableView, 1);

    // The hospital panel: districts on the left, their hospitals on the right.
    m_viewChooseHos = new ListPairPanel(2, 5, this);
    m_viewChooseHos->setObjectName(QStringLiteral("viewChooseHos"));
    m_viewChooseHos->left()->setObjectName(QStringLiteral("tableviewArea"));
    // District rows use the theme's row height.
    auto *districtCell = new HospitalOffice1TableViewCell;
    districtCell->setRowHeight(Theme::rowHeight());
    m_viewChooseHos->left()->setCellDelegate(districtCell);
    m_viewChooseHos->left()->setModel(&m_areaRows);
    m_viewChooseHos->right()->setObjectName(QStringLiteral("tableviewHos"));
    m_viewChooseHos->right()->setCellDelegate(new ZubDetailTableViewCell);
    m_viewChooseHos->right()->setModel(&m_hosRows);
    connect(m_viewChooseHos, &ListPairPanel::leftRowTapped, this, &AreaChooseDoctorViewController::chooseDistrict);
    connect(m_viewChooseHos, &ListPairPanel::rightRowTapped, this, &AreaChooseDoctorViewController::chooseHospital);

    // The title and level panel: the grid and its confirm button.
    m_filterPanel = new FilterPanel(FilterPanel::Buttons::ConfirmOnly, this);
    m_filterPanel->setObjectName(QStringLiteral("viewDocTitleOrHosLevel"));
    connect(m_filterPanel, &FilterPanel::confirmed, this, &AreaChooseDoctorViewController::sureBtnClick);
    // The hospital panel is passed first and the grid second, which matches the two flags of
    // showPanels used below.
    m_listView->setPanels(m_viewChooseHos, m_filterPanel);
    // The grid is built with empty sections before any terms arrive. Each answer rebuilds it.
    rebuildGrid();

    // Both panels start closed. The terms and the position are then requested side by side, and
    // the doctors wait for the hospitals.
    m_listView->showPanels(false, false);
    loadDocTitleAndHosLevel();
    startLocating();
}

QWidget *AreaChooseDoctorViewController::viewChooseHos() const
{
    return m_viewChooseHos;
}

// Both lists are null until viewDidLoad has built the panel.
TableView *AreaChooseDoctorViewController::tableviewArea() const
{
    return m_viewChooseHos ? m_viewChooseHos->left() : nullptr;
}

TableView *AreaChooseDoctorViewController::tableviewHos() const
{
    return m_viewChooseHos ? m_viewChooseHos->right() : nullptr;
}

// Position and hospitals ---------------------------------------------------

void AreaChooseDoctorViewController::startLocating()
{
    // A source already set is used as it is. Otherwise the default source is created and kept in
    // m_ownSource; the destructor deletes the request before that source.
    if (!m_source) {
        m_ownSource = LocationRequest::createDefaultSource();
        m_source = m_ownSource.get();
    }
    m_location = new LocationRequest(m_source);
    // The wait for a position shows the indicator like a running call.
    api().setPageLoading(true);
    m_location->start(
        [this](const GeoCoordinate &coordinate) {
            api().setPageLoading(false);
            loadHospitals(true, coordinate.latitude(), coordinate.longitude());
        },
        [this](LocationSource::Failure failure) {
            api().setPageLoading(false);
            // A timeout passes silently and any other failure alerts. In both cases the hospitals
            // are loaded without a position, with hasPosition false.
            if (failure != LocationSource::Failure::TimedOut)
                alert(QStringLiteral("请确认是否已经开启定位服务"));
            loadHospitals(false, 0, 0);
        });
}

void AreaChooseDoctorViewController::loadHospitals(bool hasPosition, double latitude, double longitude)
{
    // Failures here are silent. The first doctor page is asked for in complete, and only while the
    // table has no answered load, so a repeated hospital call leaves doctors already shown in
    // place.
    api()
        .call<DistrictList>(QStringLiteral("300107"),
                            AreaDoctorFinding::hospitalsArgs(deptId(), hasPosition, latitude, longitude),
                            RequestScope::Errors::Silent)
        .busy()
        // The first page follows the hospitals; sent again by "重新加载",
        // they ask no more for doctors that were answered.
        .complete([this] {
            if (!m_tableView->loadState().isAnswered())
                m_paging->reload();
        })
        .success([this](const DistrictList &answer) {
            // Every answer resets the selection to the first district and shows its hospitals. An
            // empty answer leaves both lists empty.
            m_arrArea = AreaDoctorFinding::districts(answer);
            m_selectedDistrict = 0;
            m_arrHos = m_arrArea.isEmpty() ? QList<AreaHospital>() : m_arrArea.first().hosList;
            m_areaRows.setRows(m_arrArea);
            m_hosRows.setRows(m_arrHos);
        });
}

void AreaChooseDoctorViewController::chooseDistrict(int row)
{
    // Rows outside the district list are ignored.
    if (row < 0 || row >= m_arrArea.size())
        return;
    m_selectedDistrict = row;
    m_arrHos = m_arrArea.at(row).hosList;
    // The left list is refreshed so the selection mark moves, and the right list gets the new
    // district's hospitals.
    m_viewChooseHos->refreshLeft();
    m_hosRows.setRows(m_arrHos);
}

void AreaChooseDoctorViewController::chooseHospital(int row)
{
    // Rows outside the current hospital list are ignored.
    if (row < 0 || row >= m_arrHos.size())
        return;
    m_listView->closePanels();
    // Choosing a hospital closes the panels, sets the hospital filter and reloads the doctors from
    // the first page. A hospital with an empty name leaves the bar reading "全部医院".
    m_filters.hosId = m_arrHos.at(row).hosId;
    // The bar names the hospital the list is filtered by.
    const QString name = m_arrHos.at(row).hosName;
    m_listView->btn1()->setText(name.isEmpty() ? QStringLiteral("全部医院") : name);
    m_paging->reload();
}

// Title and level grid -----------------------------------------------------

void AreaChooseDoctorViewController::loadDocTitleAndHosLevel()
{
    // m_levelsIn becomes true only when a levels answer succeeds. Until then, each completion of
    // the titles call asks for the levels again; after it, none does.
    api()
        .call<TermList>(QStringLiteral("100130"), AreaDoctorFinding::termArgs(deptId(), QStringLiteral("DOC_TITLE")),
                        RequestScope::Errors::Silent)
        // The levels follow the titles, once: titles sent again by "重新加载"
        // ask no more for levels that were answered.
        .complete([this] {
            if (m_levelsIn)
                return;
            api()
                .call<TermList>(QStringLiteral("100130"),
                                AreaDoctorFinding::termArgs(deptId(), QStringLiteral("HOS_LEVEL")),
                                RequestScope::Errors::Silent)
                .success([this](const TermList &answer) {
                    m_levelsIn = true;
                    m_arrHosLevel = answer.terms;
                    rebuildGrid();
                });
        })
        .success([this](const TermList &answer) {
            m_arrDocTitle = answer.terms;
            rebuildGrid();
        });
}

void AreaChooseDoctorViewController::rebuildGrid()
{
    // Section 0 holds the titles and section 1 the levels. The order must match
    // reselectGridFromFilters and sureBtnClick. The panels are laid out again because the grid's
    // size changes with its items.
    m_filterPanel->setSections({{QStringLiteral("医生职称"), AreaDoctorFinding::gridItems(m_arrDocTitle)},
                                {QStringLiteral("医院等级"), AreaDoctorFinding::gridItems(m_arrHosLevel)}});
    m_listView->layoutPanels();
}

QWidget *AreaChooseDoctorViewController::viewDocTitleOrHosLevel() const
{
    return m_filterPanel;
}

QPushButton *AreaChooseDoctorViewController::sureButton() const
{
    return m_filterPanel ? m_filterPanel->confirmButton() : nullptr;
}

QList<ChooseDocTitleOrHosLevelCollectionViewCell *> AreaChooseDoctorViewController::gridItems(int section) const
{
    return m_filterPanel ? m_filterPanel->items(section) : QList<ChooseDocTitleOrHosLevelCollectionViewCell *>();
}

void AreaChooseDoctorViewController::reselectGridFromFilters()
{
    // The stored filter codes are mapped back to grid positions, so the grid shows what is in
    // force.
    m_filterPanel->select(0, AreaDoctorFinding::gridItem(m_arrDocTitle, m_filters.docTitle));
    m_filterPanel->select(1, AreaDoctorFinding::gridItem(m_arrHosLevel, m_filters.hosLevel));
}

void AreaChooseDoctorViewController::sureBtnClick()
{
    // The two arrays are paired by section: titles with docTitle, levels with hosLevel.
    const QList<TermList::Term> *terms[] = {&m_arrDocTitle, &m_arrHosLevel};
    QString *values[] = {&m_filters.docTitle, &m_filters.hosLevel};
    // A section with nothing selected (−1) keeps its previous filter value. A selected one stores
    // the code of the chosen term.
    for (int section = 0; section < 2; ++section)
        if (const int chosen = m_filterPanel->selected(section); chosen >= 0)
            *values[section] = AreaDoctorFinding::gridCode(*terms[section], chosen);
    m_listView->closePanels();
    m_paging->reload();
}

// Filter bar ---------------------------------------------------------------

void AreaChooseDoctorViewController::RkDropDownListViewDidSelect(SelectableButton *button)
{
    // Tag 0 is the hospital button, which opens or closes the hospital panel with its selection
    // state. The other button opens the grid when selected; deselecting it closes the grid without
    // confirming.
    if (!button)
        return;
    if (button->tag() == 0) {
        m_listView->showPanels(button->isSelected(), false);
        return;
    }
    if (button->isSelected()) {
        m_listView->showPanels(false, true);
        return;
    }
    // Closed without confirming: the grid shows the filter in force again.
    reselectGridFromFilters();
    m_listView->showPanels(false, false);
}

// Doctors ------------------------------------------------------------------

// docs: begin area-doctors-page
void AreaChooseDoctorViewController::requestPage(const PageRequest &request)
{
    // Starting from page one, the rows are cleared. The empty state is turned off so its text does
    // not show while the new filter loads.
    if (request.isFirstPage()) {
        // The list never shows doctors of an earlier filter while the new one loads.
        m_rows.setRows({});
        m_tableView->setEmptyStateEnabled(false);
    }
    // The request carries the current filters, the page number and the department. Tying it to the
    // paging lets the paging track each page's load. A successful answer's doctors and total page
    // count go to show, with the request that asked for them.
    api()
        .call<AreaDoctorPage>(QStringLiteral("100511"),
                              AreaDoctorFinding::doctorListArgs(m_filters, request.page, deptId()),
                              RequestScope::Errors::Alert)
        .busy()
        .page(m_paging, request)
        .success([this, request](const AreaDoctorPage &answer) {
            m_paging->show(request, m_rows, answer.docList, answer.totalPages);
        });
}
// docs: end area-doctors-page

void AreaChooseDoctorViewController::loadMore()
{
    // Further pages go through the paging, which requests them with requestPage.
    m_paging->loadMore();
}

void AreaChooseDoctorViewController::didSelectRow(int section, int row)
{
    // Only section 0 holds doctors. Taps outside the loaded rows are ignored.
    if (section != 0 || row < 0 || row >= m_rows.rows().size())
        return;
    const DoctorModel doctor = m_rows.at(0, row);
    // The doctor's hospital becomes the chosen hospital before the information screen is built.
    ChosenHospital::choose(doctor.hosId, doctor.hosName);
    // The values for the information screen come from the doctor and this screen's fromTag.
    const AreaDoctorFinding::DoctorInfoScreen values = AreaDoctorFinding::doctorInfoScreen(doctor, m_fromTag);
    auto info = std::make_unique<ProfessionalDoctorInfoViewController>();
    info->setDoctor(values.doctor);
    info->setFromAreaDocIntro(values.fromAreaDocIntro);
    push(std::move(info));
}

void AreaChooseDoctorViewController::goSearchDoctor()
{
    auto search = std::make_unique<SearchDocViewController>();
    // The search screen gets the same fromTag as this list.
    search->setFromTag(m_fromTag);
    push(std::move(search));
}
