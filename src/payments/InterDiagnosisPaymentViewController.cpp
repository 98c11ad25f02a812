/*
 * Lists the patient's outpatient visits grouped by visit date. viewDidLoad wires the table, its
 * cell delegate, the empty label and a refresh-only ListPaging whose reload calls requestVisits.
 * Both the success path and the failure path store date groups in m_arr and call showVisits, which
 * rebuilds m_rows with one section per date and one row per visit. A tapped row hands its
 * VisitRecord to a pushed charge list.
 */
#include "payments/InterDiagnosisPaymentViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/AppMode.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "payments/InterDiagnosisPaymentListViewController.h"
#include "payments/InterDiagnosisPaymentTableViewCell.h"
#include "payments/models/OutpatientChargeRules.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

InterDiagnosisPaymentViewController::InterDiagnosisPaymentViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent), m_rows(&InterDiagnosisPaymentTableViewCell::rowData)
{
    setObjectName(QStringLiteral("InterDiagnosisPaymentViewController"));
}

void InterDiagnosisPaymentViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("门诊缴费"));
    const bool singleHos = AppMode::isSingleHospital();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableview = new TableView(this);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    // The cell's first value is 48 in single-hospital mode and 78 otherwise, and the cell is told
    // which mode applies.
    m_tableview->setCellDelegate(new InterDiagnosisPaymentTableViewCell(singleHos ? 48 : 78, singleHos));
    // The model is attached before the pager exists, so the first reload fills a model the table
    // already shows.
    m_tableview->setModel(&m_rows);
    connect(m_tableview, &TableView::rowTapped, this, &InterDiagnosisPaymentViewController::didSelectRow);
    layout->addWidget(m_tableview, 1);
    m_viewNoData = new PlainLabel(QStringLiteral("暂无就诊记录"), this);
    m_viewNoData->setObjectName(QStringLiteral("viewNoData"));
    m_viewNoData->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_viewNoData, TextStyle::Body, Theme::placeholderTextColor());
    m_viewNoData->hide();
    layout->addWidget(m_viewNoData, 1);
    // The screen's own label says there is no visit, in the table's place;
    // no answer or a refusal the table says instead.
    m_tableview->setEmptyView(m_viewNoData, TableView::EmptyViewPlace::InsteadOfTable);
    // In RefreshOnly mode every load calls requestVisits with the pager's request, which .page
    // ties back to m_paging.
    m_paging = new ListPaging(
        m_tableview, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestVisits(request); },
        this);
    // The first load starts only after the table, the empty view and the model are all wired.
    m_paging->reload();
    // Clears only the stored groups; the table keeps its sections until showVisits runs again.
    whenPersonChanges([this] { m_arr.clear(); });
}

void InterDiagnosisPaymentViewController::requestVisits(const PageRequest &request)
{
    // The hospital id and the ID card are read at call time, so a reload after a change asks for
    // the new person or hospital.
    api()
        .call<VisitList>(
            QStringLiteral("102106"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("idCard"), Session::idCard()}},
            RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this](const VisitList &visits) {
            // Each answer replaces the groups wholesale; nothing from the previous load survives.
            m_arr = visits.dateList;
            showVisits();
        })
        .failure([this](const QJsonValue &, const QString &) {
            // A failure empties the list rather than keeping the last answer, so no stale visit
            // stays tappable.
            m_arr.clear();
            showVisits();
        });
}

// Sections follow the answer's order of groups; each header is the date with its weekday, a
// newline, then the hospital name, which the list cell splits at the newline.
void InterDiagnosisPaymentViewController::showVisits()
{
    QList<TableModel<VisitRecord>::Section> sections;
    for (const VisitDateGroup &group : std::as_const(m_arr)) {
        TableModel<VisitRecord>::Section section;
        section.header = OutpatientChargeRules::dateWithWeekday(group.resDate) + QLatin1Char('\n') + group.hosName;
        for (const VisitRow &visit : group.resList)
            section.rows.append(OutpatientChargeRules::visitRecord(group, visit));
        sections.append(section);
    }
    // setSections replaces every section at once; an empty m_arr gives no sections, the case the
    // empty view covers.
    m_rows.setSections(sections);
}

void InterDiagnosisPaymentViewController::didSelectRow(int section, int row)
{
    // A tap on an index the model does not have returns without pushing, e.g. section 2 when only
    // sections 0 and 1 exist.
    if (section < 0 || section >= m_rows.sections().size() || row < 0
        || row >= m_rows.sections().at(section).rows.size())
        return;
    // setResDic gives the charge list the tapped visit's record before push shows it.
    auto charges = std::make_unique<InterDiagnosisPaymentListViewController>();
    charges->setResDic(m_rows.at(section, row));
    push(std::move(charges));
}
