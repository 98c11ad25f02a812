/*
 * Lists checkup reports with one section per report, each holding a single row. The section header
 * is the examination date and the row shows the package name with an icon and a disclosure mark.
 * ListPaging runs requestReports on reload, which viewDidLoad triggers once. Each answer replaces
 * all sections, and tapping a row pushes the report detail screen with that section's reportId.
 */
#include "reports/PhysicalExaminationReportListViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "reports/models/CheckupReportLayout.h"
#include "reports/models/CheckupReportList.h"
#include "reports/PhysicalExaminationReportDetailViewController.h"

#include <QLabel>
#include <QVBoxLayout>

PhysicalExaminationReportListViewController::PhysicalExaminationReportListViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent),
      m_reports([](const CheckupReportEntry &report, int role) -> QVariant {
          // The row function answers only display text, icon and accessory; every other role is
          // empty.
          if (role == Qt::DisplayRole)
              return report.packageName;
          if (role == Qt::DecorationRole)
              return SvgImage::icon(QStringLiteral(":/images/MyReport.svg"), QSize(24, 24));
          if (role == SectionedListModel::AccessoryRole)
              return int(SectionedListModel::Accessory::Disclosure);
          return QVariant();
      })
{
    setObjectName(QStringLiteral("PhysicalExaminationReportListViewController"));
}

void PhysicalExaminationReportListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("体检报告"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setModel(&m_reports);
    layout->addWidget(m_tableView);
    m_noResultLabel = new PlainLabel(QStringLiteral("暂无体检报告"), this);
    m_noResultLabel->setObjectName(QStringLiteral("noResultLabel"));
    m_noResultLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_noResultLabel, TextStyle::Body, Theme::placeholderTextColor());
    m_noResultLabel->hide();
    layout->addWidget(m_noResultLabel);
    // With no reports the label takes the table's place.
    m_tableView->setEmptyView(m_noResultLabel, TableView::EmptyViewPlace::InsteadOfTable);
    // The row index is ignored: each section holds exactly one report, so its first row identifies
    // it.
    connect(m_tableView, &TableView::rowTapped, this, [this](int section, int) {
        const auto &sections = m_reports.sections();
        // Taps on a missing or empty section do nothing.
        if (section < 0 || section >= sections.size() || sections.at(section).rows.isEmpty())
            return;
        auto report = std::make_unique<PhysicalExaminationReportDetailViewController>();
        report->setReportIdStr(sections.at(section).rows.first().reportId);
        push(std::move(report));
    });
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestReports(request); },
        this);
    m_paging->reload();
}

void PhysicalExaminationReportListViewController::requestReports(const PageRequest &request)
{
    api()
        .call<CheckupReportList>(
            QStringLiteral("102501"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("cardId"), Session::idCard()}},
            RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this](const CheckupReportList &answer) {
            QList<TableModel<CheckupReportEntry>::Section> sections;
            for (const CheckupReportEntry &report : answer.reportList)
                sections.append({QStringLiteral("  ") + CheckupReportLayout::examinationDate(report.checkupDate),
                                 {report},
                                 QString()});
            // setSections replaces the whole list, so a refresh shows only the latest answer.
            m_reports.setSections(sections);
        });
}
