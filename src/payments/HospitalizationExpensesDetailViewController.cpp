/*
 * Shows one day's inpatient expense sheet as a single scrolling page: a total header, a table of
 * charge categories and a footer with the stay's details. viewDidLoad builds the widgets and asks
 * 102202 for the whole sheet at once. show() copies the answer into the labels and into
 * m_categories, with only the first category open. A header tap toggles a category through
 * expensesSubCostListHeaderViewDidClick, and reloadTable then rebuilds the header objects, the
 * sections and the table's height from m_categories.
 */
#include "payments/HospitalizationExpensesDetailViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "payments/ExpensesDetailFooterView.h"
#include "payments/ExpensesDetailHeaderView.h"
#include "payments/ExpensesSubCostListFooterView.h"
#include "models/MoneyText.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TableView.h"

#include <QListView>

#include <QLabel>
#include <QVBoxLayout>

HospitalizationExpensesDetailViewController::HospitalizationExpensesDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows(&ExpensesSubCostListTableViewCell::data)
{
    setObjectName(QStringLiteral("HospitalizationExpensesDetailViewController"));
}

HospitalizationExpensesDetailViewController::~HospitalizationExpensesDetailViewController() = default;

const ExpensesSubCostListHeaderView *HospitalizationExpensesDetailViewController::sectionHeader(int section) const
{
    // Gives nullptr outside 0..size-1, so callers may ask for any section; each reloadTable
    // replaces every entry of m_headers.
    return section >= 0 && section < m_headers.size() ? m_headers.at(section).get() : nullptr;
}

void HospitalizationExpensesDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Header, categories and stay scroll as one page: the table takes the height of its rows.
    QWidget *content = ScrollContent::fill(this, QStringLiteral("sheetScroll"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tableView = new TableView(content);
    m_tableView->setObjectName(QStringLiteral("tableview"));
    // The table never scrolls by itself: reloadTable sets its height to the sum of its rows, so
    // the outer scroll area moves header, table and footer together.
    m_tableView->listView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *cell = new ExpensesSubCostListTableViewCell;
    cell->setHeaderOfSection([this](int section) { return sectionHeader(section); });
    m_tableView->setCellDelegate(cell);
    m_tableView->setModel(&m_rows);
    m_header = new ExpensesDetailHeaderView(content);
    m_footer = new ExpensesDetailFooterView(content);
    layout->addWidget(m_header);
    layout->addWidget(m_tableView);
    layout->addWidget(m_footer);
    layout->addStretch(1);
    // Zero until the sheet arrives; reloadTable sets the real height.
    m_tableView->setFixedHeight(0);
    connect(m_tableView, &TableView::sectionHeaderTapped, this, [this](int section) {
        if (section >= 0 && section < m_headers.size())
            m_headers.at(section)->click();
    });

    // pageSize 10000 on page 1 with an empty lastDate asks for the whole sheet in one answer, so
    // this screen does no paging.
    QJsonObject args{
        {QStringLiteral("hosId"), ChosenHospital::hosId()},    {QStringLiteral("idCard"), Session::idCard()},
        {QStringLiteral("patName"), Session::realName()},      {QStringLiteral("costDay"), m_dic.day},
        {QStringLiteral("pageSize"), QStringLiteral("10000")}, {QStringLiteral("currentPage"), QStringLiteral("1")},
        {QStringLiteral("lastDate"), QStringLiteral("")}};
    if (!m_cardNumber.isEmpty())
        args.insert(QStringLiteral("hospitalId"), m_cardNumber);
    api()
        .call<ExpensesModel>(QStringLiteral("102202"), args, RequestScope::Errors::Alert)
        // The sheet names no day: it is told by the total its row showed.
        .asking({{QStringLiteral("totalCost"), m_dic.cost}})
        .busy()
        .success([this](const ExpensesModel &model) { show(model); });
}

void HospitalizationExpensesDetailViewController::show(const ExpensesModel &model)
{
    // Kept so that a category closed and opened again can take its items back from the stored
    // answer.
    m_model = model;
    const Result &result = model.result;
    m_header->lblTotalFee()->setText(result.totalCost);
    m_footer->lblHosName()->setText(result.hosName);
    // The number shown is the one this screen was opened with, and the name is the signed-in
    // person's; neither comes from the answer.
    m_footer->lblHosNumber()->setText(m_cardNumber);
    m_footer->lblName()->setText(Session::realName());
    m_footer->lblDeptName()->setText(result.deptName);
    m_footer->lblHosDate()->setText(result.hospitalDate);
    m_footer->lblCheckDate()->setText(result.queryDate);
    m_footer->lblFeeType()->setText(result.costTypeName);
    m_footer->lblPrepaidPayment()->setText(result.prepaidPayment);
    m_footer->lblBalance()->setText(result.balance);

    // One entry per category in answer order, and only the first starts open with its items. For
    // example, three categories give isSpread true, false, false, with items for the first only.
    m_categories.clear();
    for (int i = 0; i < result.costList.size(); ++i)
        m_categories.append({result.costList.at(i).category, result.costList.at(i).categoryCost, i == 0, {}});
    if (!m_categories.isEmpty())
        m_categories.first().subCostList = result.costList.first().subCostList;
    reloadTable();
}

void HospitalizationExpensesDetailViewController::expensesSubCostListHeaderViewDidClick(bool isSpread, int section)
{
    if (section < 0 || section >= m_categories.size())
        return;
    Category &entry = m_categories[section];
    entry.isSpread = isSpread;
    // Cleared first so a closed category holds no items; opening copies them again from m_model.
    entry.subCostList.clear();
    if (isSpread && section < m_model.result.costList.size())
        entry.subCostList = m_model.result.costList.at(section).subCostList;
    reloadTable();
}

void HospitalizationExpensesDetailViewController::reloadTable()
{
    using Row = ExpensesSubCostListTableViewCell::Row;
    // Header objects are rebuilt on every reload, each with its section index, its category, its
    // formatted fee, its open state and this controller as its delegate.
    m_headers.clear();
    QList<TableModel<Row>::Section> sections;
    for (int i = 0; i < m_categories.size(); ++i) {
        const Category &entry = m_categories.at(i);
        auto header = std::make_shared<ExpensesSubCostListHeaderView>();
        header->section = i;
        header->category = entry.category;
        header->fee = MoneyText::amount(entry.categoryCost).value_or(QString()); // none for no amount
        header->setIsSpread(entry.isSpread);
        header->setDelegate(this);
        m_headers.append(header);
        // Each item becomes a row. A category with items also ends with one count row that holds
        // the item count, and a category with no items has no rows.
        QList<Row> rows;
        for (const Subcostlist &item : entry.subCostList)
            rows.append({item, false, 0});
        if (!rows.isEmpty())
            rows.append({Subcostlist(), true, entry.subCostList.size()});
        // A header row needs a text that is not null.
        sections.append({entry.category.isNull() ? QString(QLatin1String("")) : entry.category, rows, QString()});
    }
    m_rows.setSections(sections);
    // Height per section is one header height, plus one item height per item and one footer height
    // for the count row. For example, one open category with 3 items and two closed ones give 3
    // header heights, 3 item heights and 1 footer height.
    int height = 0;
    for (const auto &section : sections) {
        height += ExpensesSubCostListHeaderView::kHeight;
        for (const Row &row : section.rows)
            height +=
                row.isCount ? ExpensesSubCostListFooterView::kHeight : ExpensesSubCostListTableViewCell::kItemHeight;
    }
    m_tableView->setFixedHeight(height);
}
