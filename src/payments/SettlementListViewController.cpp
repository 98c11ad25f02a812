/*
 * Lists the signed-in person's settled outpatient charges, one section per visit group, and pages
 * through them with ListPaging. Each appearance calls loadFirstPage, whose reload comes back
 * through requestPage. requestPage sends the 102101 call built by args, keeps the groups in
 * m_sumSettlementListArray (replacing them for a first page, appending otherwise) and rebuilds
 * m_rows in showGroups. The segments switch m_payStateStr between "1" and "0" and reload. A tapped
 * row opens SettleDetailViewController, which relies on the sections lying in the same order as
 * the groups.
 */
#include "core/AppMode.h"
#include "core/ChargeCardChoice.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "payments/PaidSegmentedControl.h"
#include "payments/SettleDetailViewController.h"
#include "payments/SettlementListViewController.h"

#include "common/RequestScope.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/SettlementTableViewCell.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The placeholders of "no default card" are no card number.
QString sentCardNumber(const QString &number)
{
    // Any number that is not a placeholder is sent unchanged.
    return OutpatientChargeRules::isPlaceholderCardNumber(number) ? QString() : number;
}
} // namespace

// m_rows turns each ChargeRow into cell data through SettlementTableViewCell::rowData, which gives
// the department as the title and the amount as the detail.
SettlementListViewController::SettlementListViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent), m_rows(&SettlementTableViewCell::rowData)
{
    setObjectName(QStringLiteral("SettlementListViewController"));
}

QPushButton *SettlementListViewController::segmentButton(int index) const
{
    // Returns null when no button has this id or when the button is not a QPushButton.
    return qobject_cast<QPushButton *>(m_segments->button(index));
}

void SettlementListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("门诊缴费"));
    m_isSingleHos = AppMode::isSingleHospital();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->setSpacing(8);

    auto *segments = new PaidSegmentedControl(this);
    segments->setObjectName(QStringLiteral("segementedControl"));
    m_segments = segments->buttonGroup();
    // A state of "0" checks button 1, and anything else (empty or "1") checks button 0, which
    // matches the mapping in segmentChanged and the "1" default of loadFirstPage.
    m_segments->button(m_payStateStr == QLatin1String("0") ? 1 : 0)->setChecked(true);
    connect(m_segments, &QButtonGroup::idClicked, this, &SettlementListViewController::segmentChanged);
    layout->addWidget(segments);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    // The header is 43 high in single-hospital mode and 72 otherwise, since only the taller header
    // carries the hospital name that showGroups adds.
    m_tableView->setCellDelegate(new SettlementTableViewCell(m_isSingleHos ? 43 : 72));
    m_tableView->setModel(&m_rows);
    m_tableView->setLoadMoreEnabled(true);
    connect(m_tableView, &TableView::rowTapped, this, &SettlementListViewController::didSelectRow);
    layout->addWidget(m_tableView, 1);

    m_noDataLabel = new PlainLabel(QStringLiteral("暂无缴费信息"), this);
    m_noDataLabel->setObjectName(QStringLiteral("noDataLabel"));
    m_noDataLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_noDataLabel, TextStyle::Body, Theme::placeholderTextColor());
    m_noDataLabel->hide();
    layout->addWidget(m_noDataLabel, 1);
    // The label takes the table's place while the model has no rows.
    m_tableView->setEmptyView(m_noDataLabel, TableView::EmptyViewPlace::InsteadOfTable);

    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); }, this);
    // Drops the groups gathered for the previous person.
    whenPersonChanges([this] { m_sumSettlementListArray.clear(); });
}

void SettlementListViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The list is reloaded on every appearance, so returning from a charge's detail shows its new
    // payment state.
    loadFirstPage();
}

QJsonObject SettlementListViewController::args(const QString &page, bool firstPage) const
{
    // Every value is sent as a string, including pageSize, and lastDate is sent empty.
    QJsonObject args{
        {QStringLiteral("psnId"), Session::psnId()},        {QStringLiteral("hosId"), ChosenHospital::hosId()},
        {QStringLiteral("idCard"), Session::idCard()},      {QStringLiteral("patName"), Session::realName()},
        {QStringLiteral("payState"), m_payStateStr},        {QStringLiteral("currentPage"), page},
        {QStringLiteral("pageSize"), QStringLiteral("15")}, {QStringLiteral("lastDate"), QString()}};
    // keepListDefaults runs only for the first page, and the card fields are read after it.
    if (firstPage)
        ChargeCardChoice::keepListDefaults();
    args.insert(QStringLiteral("cardType"), ChargeCardChoice::cardType());
    args.insert(QStringLiteral("cardTypeName"), ChargeCardChoice::cardTypeName());
    args.insert(QStringLiteral("cardNumber"), sentCardNumber(ChargeCardChoice::cardNumber()));
    return args;
}

void SettlementListViewController::loadFirstPage()
{
    // An unset state falls back to "1", the same state that segment 0 selects.
    if (m_payStateStr.isEmpty())
        m_payStateStr = QStringLiteral("1");
    m_paging->reload();
}

void SettlementListViewController::footerRereshing()
{
    m_paging->loadMore();
}

void SettlementListViewController::requestPage(const PageRequest &request)
{
    // The page number is sent as a string, and failures are kept silent while the paging still
    // ends its loading state.
    api()
        .call<ChargeList>(QStringLiteral("102101"), args(QString::number(request.page), request.isFirstPage()),
                          RequestScope::Errors::Silent)
        .busy()
        // A failed page ends the loading state too, so the user can pull again.
        .page(m_paging, request)
        .success([this, request](const ChargeList &page) {
            // A first page replaces the groups and later pages append to them. For example, a
            // first page of 15 groups followed by a second of 4 leaves 19.
            if (request.isFirstPage())
                m_sumSettlementListArray = page.medicalCostList;
            else
                m_sumSettlementListArray.append(page.medicalCostList);
            showGroups();
            // The group count of this page goes to the pager, and a negative totalPages is clamped
            // to 0.
            m_paging->pageShown(int(page.medicalCostList.size()), std::max(0, page.totalPages));
        });
}

void SettlementListViewController::showGroups()
{
    QList<TableModel<ChargeRow>::Section> sections;
    for (const ChargeGroup &group : std::as_const(m_sumSettlementListArray)) {
        // The header's date line is the visit date, a space, then the weekday name.
        const QString time = group.visitDate + QLatin1Char(' ') + OutpatientChargeRules::weekdayName(group.weekday);
        // In single-hospital mode the hospital name is left empty, so the header text ends in a
        // bare newline. The section's rows are the group's difDeptList, unchanged.
        sections.append({SettlementTableViewCell::headerText(time, m_isSingleHos ? QString() : group.hosName),
                         group.difDeptList, QString()});
    }
    m_rows.setSections(sections);
}

void SettlementListViewController::segmentChanged(int index)
{
    // Index 0 maps to "1" and every other index maps to "0".
    m_payStateStr = index == 0 ? QStringLiteral("1") : QStringLiteral("0");
    loadFirstPage();
}

void SettlementListViewController::didSelectRow(int section, int row)
{
    // Taps outside the current sections or rows are ignored.
    if (section < 0 || section >= m_rows.sections().size() || row < 0
        || row >= m_rows.sections().at(section).rows.size())
        return;
    // The sections are the groups, in the same order.
    auto detail = std::make_unique<SettleDetailViewController>();
    // The section index doubles as the group index because showGroups appends one section per
    // group in order.
    detail->setHosNameStr(m_sumSettlementListArray.at(section).hosName);
    detail->setPlatOrderIdStr(m_rows.at(section, row).platOrderId);
    detail->setTotalCostStr(m_rows.at(section, row).totalCost);
    push(std::move(detail));
}
