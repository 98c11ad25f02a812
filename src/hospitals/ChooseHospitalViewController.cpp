/*
 * Lists the region's hospitals from one request, filters them for the screen's fromTag, lets the
 * user search them by name and acts on a tap. viewDidLoad builds a search field over two tables
 * that share one place in the layout, the full list and the search results, and only one of them
 * is visible at a time. ListPaging drives requestPage, whose answer fills m_hosArray;
 * searchTextChanged derives m_resultList from m_hosArray, and a tap reads its row from whichever
 * list backs the tapped table. A chosen hospital goes first to the delegate, then becomes the
 * app-wide chosen hospital, and goOn then opens or closes screens according to fromTag.
 */
#include "hospitals/ChooseHospitalViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "hospitals/HospitalGuideViewController.h"
#include "hospitals/HospitalSearchTableViewCell.h"
#include "hospitals/TileOpener.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenRegistry.h"
#include "registration/models/DepartmentChoice.h"
#include "platform/ui/Theme.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QVBoxLayout>

ChooseHospitalViewController::ChooseHospitalViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent)
{ }

QString ChooseHospitalViewController::listTitle()
{
    const QString division = ChosenHospital::divisionName();
    // Only a null division name falls back to the generic title; the title is set once, as the
    // screen loads.
    return division.isNull() ? QStringLiteral("医院列表") : division;
}

void ChooseHospitalViewController::viewDidLoad()
{
    setTitle(listTitle());
    using FromTag = HospitalChoice::FromTag;
    // Only these three entries get a back arrow, and it dismisses the screen.
    if (m_fromTag == FromTag::RegistrationWithBackArrow || m_fromTag == FromTag::ReportLookup
        || m_fromTag == FromTag::OutpatientPayment) {
        BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
        connect(back, &BarButtonItem::triggered, this, &ChooseHospitalViewController::backBtnDismiss);
        navigationItem()->setLeftBarButtonItem(back);
    }
    BaseViewController::viewDidLoad();

    m_searchBar = new QLineEdit(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->setPlaceholderText(QStringLiteral("搜索"));
    m_searchBar->setClearButtonEnabled(true);
    // It takes keys once tapped: as the screen opens they belong to what it
    // shows (a failure view's 重新加载), never to a search nobody started.
    m_searchBar->setFocusPolicy(Qt::ClickFocus);
    Theme::setFieldStyle(m_searchBar, FieldStyle::Search);
    m_tableHospital = new TableView(this);
    m_tableHospital->setObjectName(QStringLiteral("tableHospital"));
    // Each table gets its own delegate object, and both models draw through rowData, so list rows
    // and result rows look alike.
    m_tableHospital->setCellDelegate(new HospitalSearchTableViewCell);
    m_tableHospital->setModel(&m_hospitalRows);

    m_searchResultsTable = new TableView(this);
    m_searchResultsTable->setObjectName(QStringLiteral("searchResultsTable"));
    m_searchResultsTable->setCellDelegate(new HospitalSearchTableViewCell);
    m_searchResultsTable->setModel(&m_resultRows);
    // Stays hidden until there is search text; searchTextChanged swaps the two tables.
    m_searchResultsTable->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_searchBar);
    layout->addWidget(m_tableHospital, 1);
    layout->addWidget(m_searchResultsTable, 1);

    connect(m_searchBar, &QLineEdit::textChanged, this, &ChooseHospitalViewController::searchTextChanged);
    connect(m_tableHospital, &TableView::rowTapped, this,
            [this](int, int row) { tableViewDidSelectRow(m_tableHospital, row); });
    connect(m_searchResultsTable, &TableView::rowTapped, this,
            [this](int, int row) { tableViewDidSelectRow(m_searchResultsTable, row); });
    // The results are the list's, filtered: its "重新加载" asks for the list again.
    m_searchResultsTable->setReload([this] { api().sendUnansweredAgain(); });
    // In page mode ListPaging calls requestPage for each load, and loadData's reload starts the
    // first one.
    m_paging = new ListPaging(
        m_tableHospital, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); }, this);
    loadData();
}

QVariant ChooseHospitalViewController::rowData(const SingleHospital &hospital, int role) const
{
    // Hospitals are dimmed on every entry except the hospital guide, which shows every hospital
    // undimmed.
    return HospitalSearchTableViewCell::data(
        hospital, m_fromTag != HospitalChoice::FromTag::HospitalGuide && hospital.isDimmed(), role);
}

QList<SingleHospital> ChooseHospitalViewController::listedHospitals(const QList<SingleHospital> &all,
                                                                    HospitalChoice::FromTag fromTag)
{
    // The guide lists every hospital in the answer; every other entry lists only those marked as
    // listed, keeping the answer's order.
    if (fromTag == HospitalChoice::FromTag::HospitalGuide)
        return all;
    QList<SingleHospital> listed;
    for (const SingleHospital &hospital : all)
        if (hospital.isListed())
            listed.append(hospital);
    return listed;
}

QList<SingleHospital> ChooseHospitalViewController::searchHospitals(const QList<SingleHospital> &listed,
                                                                    const QString &text)
{
    QList<SingleHospital> found;
    // Empty text matches every listed hospital, because QString::contains finds an empty string
    // anywhere; the results table is hidden in that case anyway.
    for (const SingleHospital &hospital : listed)
        if (hospital.hosName.contains(text, Qt::CaseInsensitive))
            found.append(hospital);
    return found;
}

void ChooseHospitalViewController::loadData()
{
    m_paging->reload();
}

void ChooseHospitalViewController::requestPage(const PageRequest &request)
{
    // One page holds the region's hospitals.
    m_hosArray.clear();
    // The old rows are dropped before the request goes out, so a tap while it is on its way finds
    // no row to choose.
    m_hospitalRows.clear();
    // The whole list is asked for as page 1 with a page size of 1000; the other fields are sent
    // empty.
    const QJsonObject args{{QStringLiteral("divisionCode"), QString()},
                           {QStringLiteral("page"), QStringLiteral("1")},
                           {QStringLiteral("pageSize"), QStringLiteral("1000")},
                           {QStringLiteral("orderStr"), QString()},
                           {QStringLiteral("searchStr"), QString()}};
    api()
        .call<std::optional<HospitalList>>(QStringLiteral("300105"), args, RequestScope::Errors::Alert)
        .busy()
        .page(m_paging, request)
        .success([this, request](const std::optional<HospitalList> &list) {
            m_hosModel = list;
            // An answer without a body gives an empty list rather than a failure.
            m_hosArray = list ? listedHospitals(list->hosList, m_fromTag) : QList<SingleHospital>();
            m_paging->show(request, m_hospitalRows, m_hosArray);
            // Search text typed before the answer arrived is applied again to the new list.
            if (!m_searchBar->text().isEmpty())
                searchTextChanged(m_searchBar->text());
        })
        .failure([this](const QJsonValue &, const QString &) {
            // A failed load leaves no model, no hospitals and no rows, so nothing stale can be
            // searched or tapped.
            m_hosModel.reset();
            m_hosArray.clear();
            m_hospitalRows.clear();
        });
}

void ChooseHospitalViewController::searchTextChanged(const QString &text)
{
    // The results are recomputed from the whole listed set on every change, not narrowed from the
    // previous results.
    m_resultList = searchHospitals(m_hosArray, text);
    const bool searching = !text.isEmpty();
    m_searchResultsTable->setVisible(searching);
    tableHospital()->setVisible(!searching);
    m_resultRows.setRows(m_resultList);
    // A search that finds nothing says what the list said: that it is empty
    // once it was answered, that it got no answer (with "重新加载" asking for
    // it again), and nothing while it is on its way.
    m_searchResultsTable->setLoadState(m_tableHospital->loadState());
}

void ChooseHospitalViewController::tableViewDidSelectRow(TableView *table, int row)
{
    // A row number indexes the list shown in the tapped table: the results if the tap was there,
    // otherwise the full listed set.
    const QList<SingleHospital> &hospitals = table == m_searchResultsTable ? m_resultList : m_hosArray;
    if (row < 0 || row >= hospitals.size())
        return;
    const SingleHospital hospital = hospitals.at(row);
    // Blocked hospitals ignore taps, except in the guide, where any hospital can be opened.
    if (hospital.isClickBlocked() && m_fromTag != HospitalChoice::FromTag::HospitalGuide)
        return;
    // The delegate hears of the choice before it is stored and before any screen opens or closes.
    if (ChooseHospitalViewControllerDelegate *told = delegate())
        told->chooseHospital(hospital);
    choose(hospital);
    goOn(hospital);
}

void ChooseHospitalViewController::choose(const SingleHospital &hospital)
{
    // Choosing the hospital that is already chosen stores nothing; goOn still runs afterwards.
    if (hospital.hosId == ChosenHospital::hosId())
        return;
    // A hospital without a short name is stored under its full name, so the
    // chosen hospital always has a name to show.
    const QString name = hospital.aliasName.isEmpty() ? hospital.hosName : hospital.aliasName;
    ChosenHospital::switchTo(hospital.hosId, name);
}

void ChooseHospitalViewController::goOn(const SingleHospital &hospital)
{
    // Report lookup and payment dismiss the picker; the guide pushes the hospital's guide;
    // follow-up pushes the follow centre screen by its registry name; every other entry goes on to
    // department choice.
    switch (m_fromTag) {
    case HospitalChoice::FromTag::ReportLookup:
    case HospitalChoice::FromTag::OutpatientPayment:
        dismissViewControllerAnimated(true);
        return;
    case HospitalChoice::FromTag::HospitalGuide: {
        auto guide = std::make_unique<HospitalGuideViewController>();
        guide->setIsfromAreaHosGuidance(1);
        guide->setTitle(hospital.hosName);
        open(std::move(guide));
        return;
    }
    case HospitalChoice::FromTag::FollowUp: {
        std::unique_ptr<ViewController> follow(
            ScreenRegistry::shared().create(QStringLiteral("FollowCenterViewController")));
        // The registry may return no screen, so the title is set only on a screen it made; open is
        // still called either way.
        if (follow)
            follow->setTitle(hospital.hosName);
        open(std::move(follow));
        return;
    }
    default: {
        open(std::unique_ptr<ViewController>(ScreenRegistry::shared().create(
            QStringLiteral("ChooseDepartmentViewController"),
            {{QStringLiteral("fromTag"), QVariant::fromValue(DepartmentChoice::FromTag::HospitalChoice)}})));
        return;
    }
    }
}

void ChooseHospitalViewController::open(std::unique_ptr<ViewController> screen)
{
    if (!push(std::move(screen)))
        TileOpener::showNoData();
}

void ChooseHospitalViewController::backBtnDismiss()
{
    dismissViewControllerAnimated(true);
}
