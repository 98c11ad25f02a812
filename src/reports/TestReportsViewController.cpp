/*
 * Shows one lab report. viewDidLoad builds a table whose header stacks the report head over the
 * column headings and whose footer is a wrapped note label, then calls loadReport to send two
 * requests. The note request fills the footer. The detail request, built from the list row given
 * by setInfoDic with the card number and bar code, delivers a TestReportModel to showAnswer.
 * showAnswer keeps its first report, fills the head labels and hands that report's result rows to
 * m_rows. The setters must run before viewDidLoad, since loadReport and showAnswer read what they
 * set.
 */
#include "reports/TestReportsViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "reports/HeadView.h"
#include "hospitals/models/HospitalText.h"
#include "reports/models/ReportDayGroups.h"
#include "reports/SectionHeadView.h"
#include "reports/TestReportsTableViewCell.h"
#include "reports/models/ReportRequests.h"
#include "reports/models/TestReportModel.h"

#include <QLabel>
#include <QVBoxLayout>

TestReportsViewController::TestReportsViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows([](const ReportIndex &row, int role) -> QVariant {
          switch (role) {
          case TestReportsTableViewCell::ItemNameRole:
              return TestReportsTableViewCell::getNullableString(row.itemName);
          case TestReportsTableViewCell::ItemValRole:
              return TestReportsTableViewCell::getNullableString(row.itemVal);
          case TestReportsTableViewCell::NormalValRole:
              return TestReportsTableViewCell::getNullableString(row.normalVal);
          case TestReportsTableViewCell::ItemUnitsRole:
              return TestReportsTableViewCell::getNullableString(row.itemUnits);
          case TestReportsTableViewCell::FlagRole:
              return row.flag;
          case Qt::DisplayRole:
              return TestReportsTableViewCell::getNullableString(row.itemName);
          default:
              return QVariant();
          }
      })
{
    setObjectName(QStringLiteral("TestReportsViewController"));
}

QString TestReportsViewController::handleTimeFormat(const QString &text)
{
    return ReportDayGroups::handleTimeFormat(text);
}

void TestReportsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("检验报告"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new TestReportsTableViewCell);
    // m_rows is a member, so the model lives as long as the controller.
    m_tableView->setModel(&m_rows);
    layout->addWidget(m_tableView);

    auto *header = new QWidget;
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(10);
    m_headView = new HeadView(header);
    headerColumn->addWidget(m_headView);
    m_sectionHeadView = new SectionHeadView(header);
    // The headings are sized once, for the phone width rather than the table's viewport.
    m_sectionHeadView->setColumnWidths(AppWindow::phoneSize().width());
    headerColumn->addWidget(m_sectionHeadView);
    m_tableView->setTableHeaderView(header);

    // It stays empty until the note request answers.
    m_declareLabel = new PlainLabel;
    m_declareLabel->setObjectName(QStringLiteral("declareLabel"));
    m_declareLabel->setWordWrap(true);
    Theme::setTextStyle(m_declareLabel, TextStyle::Footnote, Theme::noteTextColor());
    m_declareLabel->setContentsMargins(Theme::sideMargins(10, 10));
    m_tableView->setTableFooterView(m_declareLabel);
    // Called last because both success handlers write into the widgets built above.
    loadReport();
}

void TestReportsViewController::loadReport()
{
    const ReportRequests requests = ReportRequests(ChosenHospital::hosId(), Session::psnId(), Session::realName(),
                                                   DeviceIdentifier::withoutHyphens());
    // Errors here are silent, so a failed note never calls setText and the footer stays empty. The
    // note's HTML is reduced to plain text.
    api()
        .call<HospitalText>(QStringLiteral("10040401"), requests.noteArgs(QStringLiteral("7")),
                            RequestScope::Errors::Silent)
        .success([this](const HospitalText &note) { m_declareLabel->setText(HtmlText::plainText(note.content)); });

    // The two requests are independent and either may answer first, since each handler touches
    // only its own widgets.
    api()
        .call<TestReportModel>(QStringLiteral("101004"),
                               requests.detailArgs(m_infoDic.repId, m_infoDic.actNumber, m_barCode, m_cardNo),
                               RequestScope::Errors::Silent)
        // The report names no id: it is told by the name and specimen its row showed.
        .asking({{QStringLiteral("repName"), m_infoDic.labName}, {QStringLiteral("specimen"), m_infoDic.specimen}})
        .busy()
        // A refusal is no empty report: the screen's failure view says it, with 重新加载.
        .success([this](const TestReportModel &answer) { showAnswer(answer); });
}

// A missing date shows 暂无数据, while a present but short text comes back empty from
// handleTimeFormat.
QString TestReportsViewController::dateOf(const std::optional<QString> &date)
{
    if (!date)
        return QStringLiteral("暂无数据");
    return handleTimeFormat(*date);
}

void TestReportsViewController::showAnswer(const TestReportModel &answer)
{
    // Reset first, so an answer with an empty list clears the previous report instead of keeping
    // it.
    m_model.reset();
    if (!answer.list.isEmpty())
        m_model = answer.list.first();
    // 暂无数据 covers both no report and a report with an empty name.
    const QString name = m_model && !m_model->repName.isEmpty() ? m_model->repName : QStringLiteral("暂无数据");
    m_headView->reportNameLabel()->setText(name);
    // The number shown is the repId set on the controller, not one from the answer.
    m_headView->reportNumberLabel()->setText(m_repId);
    // Both dates come from the list row, not from the answer.
    m_headView->reportTimeinLabel()->setText(dateOf(m_infoDic.regTime));
    m_headView->reportTimeoutLabel()->setText(dateOf(m_infoDic.repTime));
    // With no report the table is emptied.
    m_rows.setRows(m_model ? m_model->list : QList<ReportIndex>());
}
