/*
 * Shows one visit as a fixed head above a table of record sections, then fetches prescriptions,
 * lab reports and inspection reports as a chain. Each request's success or failure callback adds
 * its kind's section and starts the next request, so sections always appear in that order and one
 * failed request does not stop the later ones. m_titleArray and m_isOpen grow together, one entry
 * per section, and reloadTable rebuilds the whole model from them and the three entry lists. A
 * table row holds only a kind and an index, and the model's data function looks up the text in the
 * current entry list each time it is asked. Tapping a listed prescription pushes its detail
 * screen.
 */
#include "health/TreatmentDetailViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "health/PrescribeDetailViewController.h"
#include "health/TreatmentDetailTableDelegate.h"
#include "health/models/PrescriptionList.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "reports/models/ReportList.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Read from the app configuration each time a request is built.
QString visitSystemCode()
{
    return AppConfig::instance().string(QStringLiteral("systemCode"));
}

QString visitPsnId()
{
    return Session::psnId();
}

// The current time from Clock, taken when each request's arguments are built, not once for the
// whole chain.
QDateTime visitNow()
{
    return QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs());
}
} // namespace

// The model's data function. A row with index -1 is a section's placeholder and displays the
// stored refusal for its kind, else VisitRecords' empty text. Only real prescription rows get the
// icon and the disclosure accessory, which matches rowTapped opening nothing for lab or inspection
// rows.
TreatmentDetailViewController::TreatmentDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows([this](const Row &row, int role) -> QVariant {
          const bool empty = row.index < 0;
          switch (role) {
          case Qt::DisplayRole:
              if (!empty)
                  return VisitRecords::rowText(entries(row.kind).at(row.index));
              return m_refusals.value(row.kind, VisitRecords::emptyText(row.kind));
          case Qt::DecorationRole:
              if (!empty && row.kind == VisitRecords::Kind::Prescription)
                  return SvgImage::icon(QStringLiteral(":/images/RecentReport.svg"), QSize(24, 24));
              return QVariant();
          case SectionedListModel::AccessoryRole:
              return int(!empty && row.kind == VisitRecords::Kind::Prescription
                             ? SectionedListModel::Accessory::Disclosure
                             : SectionedListModel::Accessory::None);
          default:
              return QVariant();
          }
      })
{
    setObjectName(QStringLiteral("TreatmentDetailViewController"));
}

void TreatmentDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("就诊详情"));
    Theme::fill(this, Theme::backgroundColor());

    auto *head = new QWidget;
    head->setObjectName(QStringLiteral("headView"));
    // The fixed 80 points equal the sum of the grid's row minimums below: 10 + 6 + 19 + 2 + 18 + 3
    // + 18 + 3 + 1 = 80.
    head->setFixedHeight(80);
    Theme::fill(head, Theme::cellColor());
    QLabel *icon = new PlainLabel(head);
    icon->setFixedSize(25, 25);
    icon->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/icon1.svg"), QSize(25, 25)));
    m_labelItem = new PlainLabel(head);
    m_labelItem->setObjectName(QStringLiteral("labelItem"));
    m_labelItem->setFont(Theme::font(TextStyle::Caption));
    m_labelItem->setTextFormat(Qt::RichText);
    m_labelHos = new PlainLabel(head);
    m_labelHos->setObjectName(QStringLiteral("labelHos"));
    m_labelHos->setFont(Theme::font(TextStyle::Mark));
    m_labelDate = new PlainLabel(head);
    m_labelDate->setObjectName(QStringLiteral("labelDate"));
    m_labelDate->setFont(Theme::font(TextStyle::Mark));
    auto *headLine = new QWidget(head);
    headLine->setObjectName(QStringLiteral("headLine"));
    Theme::fill(headLine, Theme::separatorColor());
    for (QLabel *label : {m_labelItem, m_labelHos, m_labelDate}) {
        // Each label spans two grid rows that add up to 21 points: 19 + 2 for the item, 18 + 3 for
        // the hospital and 3 + 18 for the date.
        label->setFixedHeight(21);
        // With an ignored horizontal policy, long service texts cannot widen the head; the
        // stretching column 3 decides the width.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    headLine->setFixedHeight(1);
    // Rows and columns of the head in points; the date line overlaps the
    // hospital line by 3 points, so the two labels share a row.
    auto *grid = new QGridLayout(head);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const int rows[] = {10, 6, 19, 2, 18, 3, 18, 3, 1};
    for (int row = 0; row < int(std::size(rows)); ++row)
        grid->setRowMinimumHeight(row, rows[row]);
    const int columns[] = {10, 25, 5, 0, 10};
    for (int column = 0; column < int(std::size(columns)); ++column)
        grid->setColumnMinimumWidth(column, columns[column]);
    // Column 3 has no minimum and takes all spare width, so the item label and the hospital and
    // date lines fill the row right of the 10 + 25 + 5 point icon columns.
    grid->setColumnStretch(3, 1);
    // The icon spans rows 1 and 2 (6 + 19 = 25) in the 25-point column 1, which makes a 25 by 25
    // cell.
    grid->addWidget(icon, 1, 1, 2, 1);
    grid->addWidget(m_labelItem, 2, 3, 2, 1);
    grid->addWidget(m_labelHos, 4, 1, 2, 3);
    grid->addWidget(m_labelDate, 5, 1, 2, 3);
    // The 1-point separator sits in the last row across all five columns, below a 3-point gap.
    grid->addWidget(headLine, 8, 0, 1, 5);

    m_table = new TableView(this);
    m_table->setObjectName(QStringLiteral("detailTable"));
    auto *cells = new TreatmentDetailTableDelegate;
    // The delegate asks the controller for each header's arrow; isSectionOpen bounds-checks, so a
    // section not yet added reads as closed.
    cells->setSectionOpen([this](int section) { return isSectionOpen(section); });
    m_table->setCellDelegate(cells);
    m_table->setModel(&m_rows);
    Theme::fill(m_table, Theme::backgroundColor());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(head);
    layout->addWidget(m_table, 1);

    // The visit's kind in the visit colour, the diagnosis in black; both are
    // service texts, so they are escaped before they become rich text.
    const QString &type = m_basicDic.encountTypeName;
    const QString &diagnosis = m_basicDic.diagnosisName;
    // Two non-breaking spaces separate the kind from the diagnosis.
    m_labelItem->setText(
        QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:black\">&nbsp;&nbsp;%3</span>")
            .arg(Theme::css(Theme::visitTypeColor()), type.toHtmlEscaped(), diagnosis.toHtmlEscaped()));
    // The head texts and the act-number filtering in the callbacks both read m_basicDic, so
    // setBasicDic has to come before viewDidLoad.
    m_labelHos->setText(VisitRecords::placeText(m_basicDic));
    m_labelDate->setText(VisitRecords::dateText(m_basicDic));

    // A header tap toggles that section; a row tap only acts on prescriptions.
    connect(m_table, &TableView::sectionHeaderTapped, this, &TreatmentDetailViewController::openSection);
    connect(m_table, &TableView::rowTapped, this, &TreatmentDetailViewController::rowTapped);

    // Starts the chain; the lab and inspection requests are started from the callbacks, never from
    // here.
    requestPrescriptions();
}

// Read when the lab and inspection requests are built, so setUserInfo has to come before those
// requests to send a card number.
QString TreatmentDetailViewController::cardNo() const
{
    // No user information reads as a user without a default card.
    return (m_userInfo ? *m_userInfo : UserInfo()).callDefaultCard().value(QStringLiteral("cardNumber")).toString();
}

// Prescription maps to m_myPrescribe, Lab to m_myInspect, and Inspection to m_myCheck, which is
// also the result for any other enum value.
QList<VisitRecords::Entry> &TreatmentDetailViewController::entries(VisitRecords::Kind kind)
{
    switch (kind) {
    case VisitRecords::Kind::Prescription:
        return m_myPrescribe;
    case VisitRecords::Kind::Lab:
        return m_myInspect;
    case VisitRecords::Kind::Inspection:
        break;
    }
    return m_myCheck;
}

// Reuses the non-const lookup; it only returns a const reference and changes nothing.
const QList<VisitRecords::Entry> &TreatmentDetailViewController::entries(VisitRecords::Kind kind) const
{
    return const_cast<TreatmentDetailViewController *>(this)->entries(kind);
}

void TreatmentDetailViewController::showKind(VisitRecords::Kind kind, const QString &refusal)
{
    // A kind's section shows once the service said what it holds: "暂无…" only
    // follows an answer; a refusal says its own words there.
    if (!refusal.isEmpty())
        m_refusals.insert(kind, refusal);
    // The kind and its open flag are appended together, so index i of both always describes table
    // section i; a new section starts closed.
    m_titleArray.append(kind);
    m_isOpen.append(false);
    reloadTable();
}

void TreatmentDetailViewController::requestPrescriptions()
{
    // Service 101514 is sent without the system code in the usual place but with sysCode beside
    // the arguments; its errors use Errors::Alert, while the two report requests use
    // Errors::Silent.
    api()
        .call<PrescriptionList>(
            QStringLiteral("101514"),
            VisitRecords::prescriptionArguments(visitPsnId(), DeviceIdentifier::withoutHyphens(), visitNow()),
            RequestScope::Errors::Alert)
        .withoutSystemCode()
        .besideArgs({{QStringLiteral("sysCode"), visitSystemCode()}})
        .busy()
        .success([this](const PrescriptionList &prescriptions) {
            QList<VisitRecords::Entry> all;
            for (const PrescriptionListRow &row : prescriptions.list)
                all << VisitRecords::prescription(row);
            // Entries are replaced before showKind rebuilds the table, so the new section already
            // lists them.
            m_myPrescribe = VisitRecords::forVisit(all, m_basicDic.actNumber);
            showKind(VisitRecords::Kind::Prescription);
            requestLabReports();
        })
        .failure([this](const QJsonValue &, const QString &message) {
            // On failure the prescription list stays as it was, empty on a first load, and the
            // service's message becomes the section's placeholder text.
            showKind(VisitRecords::Kind::Prescription, message);
            requestLabReports();
        });
}

void TreatmentDetailViewController::requestLabReports()
{
    api()
        .call<ReportList>(QStringLiteral("101003"),
                          VisitRecords::reportArguments(visitPsnId(), DeviceIdentifier::withoutHyphens(), cardNo(),
                                                        visitSystemCode(), visitNow()),
                          RequestScope::Errors::Silent)
        .besideArgs({{QStringLiteral("sysCode"), visitSystemCode()}})
        .busy()
        .success([this](const ReportList &reports) {
            QList<VisitRecords::Entry> all;
            for (const ReportListRow &row : reports.list)
                all << VisitRecords::labReport(row.actNumber, row.labTestDate, row.repId, row.specimen);
            m_myInspect = VisitRecords::forVisit(all, m_basicDic.actNumber);
            showKind(VisitRecords::Kind::Lab);
            requestInspectionReports();
        })
        .failure([this](const QJsonValue &, const QString &message) {
            showKind(VisitRecords::Kind::Lab, message);
            requestInspectionReports();
        });
}

void TreatmentDetailViewController::requestInspectionReports()
{
    api()
        .call<ReportList>(QStringLiteral("101001"),
                          VisitRecords::reportArguments(visitPsnId(), DeviceIdentifier::withoutHyphens(), cardNo(),
                                                        visitSystemCode(), visitNow()),
                          RequestScope::Errors::Silent)
        .busy()
        .success([this](const ReportList &reports) {
            QList<VisitRecords::Entry> all;
            for (const ReportListRow &row : reports.list)
                all << VisitRecords::inspectionReport(row.actNumber, row.examDate, row.repId, row.repName);
            m_myCheck = VisitRecords::forVisit(all, m_basicDic.actNumber);
            showKind(VisitRecords::Kind::Inspection);
        })
        .failure(
            [this](const QJsonValue &, const QString &message) { showKind(VisitRecords::Kind::Inspection, message); });
}

// Builds every section from scratch. A kind with no entries gets exactly one placeholder row
// {kind, -1}. Otherwise rows 0 up to shownRows(count, open) are listed, so the first entries of
// the list are always the ones shown. The count > 0 test in the loop keeps an empty kind from
// getting more rows than its placeholder.
void TreatmentDetailViewController::reloadTable()
{
    QList<TableModel<Row>::Section> sections;
    for (int i = 0; i < m_titleArray.size(); ++i) {
        const VisitRecords::Kind kind = m_titleArray.at(i);
        TableModel<Row>::Section section;
        section.header = VisitRecords::sectionTitle(kind);
        const int count = int(entries(kind).size());
        if (count == 0)
            section.rows.append({kind, -1});
        for (int row = 0; row < VisitRecords::shownRows(count, m_isOpen.at(i)) && count > 0; ++row)
            section.rows.append({kind, row});
        sections.append(section);
    }
    m_rows.setSections(sections);
}

void TreatmentDetailViewController::openSection(int section)
{
    // Taps on sections not yet added are ignored.
    if (section < 0 || section >= m_isOpen.size())
        return;
    m_isOpen[section] = !m_isOpen.at(section);
    reloadTable();
}

bool TreatmentDetailViewController::isSectionOpen(int section) const
{
    return section >= 0 && section < m_isOpen.size() && m_isOpen.at(section);
}

// Flattens what the model currently holds: each section as "[title]" followed by the display text
// of its rows, placeholders included.
QStringList TreatmentDetailViewController::shownRowTexts() const
{
    QStringList out;
    for (int section = 0; section < m_rows.sectionCount(); ++section) {
        out << QStringLiteral("[%1]").arg(m_rows.headerText(section));
        for (int row = 0; row < m_rows.rowsInSection(section); ++row)
            out << m_rows.rowData(section, row, Qt::DisplayRole).toString();
    }
    return out;
}

void TreatmentDetailViewController::rowTapped(int section, int row)
{
    // Both indices are checked against the model before m_rows.at is read.
    if (section < 0 || section >= m_rows.sectionCount() || row < 0 || row >= m_rows.rowsInSection(section))
        return;
    const Row tapped = m_rows.at(section, row);
    // Placeholder rows and lab or inspection rows open nothing.
    if (tapped.kind != VisitRecords::Kind::Prescription || tapped.index < 0)
        return;
    const VisitRecords::Entry &entry = m_myPrescribe.at(tapped.index);
    // The detail gets the prescription's number, its act number and the whole visit.
    auto detail = std::make_unique<PrescribeDetailViewController>();
    detail->setPrescNo(entry.number);
    detail->setActNumber(entry.actNumber);
    detail->setBasicDic(m_basicDic);
    push(std::move(detail));
}
