/*
 * Shows one inspection report in a scroll view: a head grid of six caption and value rows, three
 * titled blocks for findings, diagnosis and advice, and a hospital note at the end. viewDidLoad
 * builds every label before it sends two silent requests, 101002 for the report and 10040401 for
 * the note. The report's answer goes through showReport, which fills all nine report labels at
 * once. The model the list hands over must be set before viewDidLoad, because its ids make up the
 * detail request.
 */
#include "reports/InspectionReportsViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "hospitals/models/HospitalText.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"
#include "reports/models/ReportRequests.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Put before each free-text paragraph, so findings, diagnosis and advice each open with a
// four-space indent.
const QString kIndent = QStringLiteral("    ");

// Makes wrapping, mouse-selectable value text; the object name lets each label be looked up by
// name.
QLabel *valueLabel(QWidget *parent, const char *name)
{
    QLabel *label = new PlainLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    Theme::setTextStyle(label, TextStyle::Caption, Theme::textColor());
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Top-left alignment keeps a caption level with the first line of a value that wraps onto several
// lines.
QLabel *captionLabel(QWidget *parent, const QString &text)
{
    QLabel *label = new PlainLabel(text, parent);
    Theme::setTextStyle(label, TextStyle::Caption, Theme::secondaryTextColor());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget *block(QWidget *parent)
{
    auto *box = new QWidget(parent);
    Theme::fill(box, Theme::cellColor());
    return box;
}

} // namespace

InspectionReportsViewController::InspectionReportsViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("InspectionReportsViewController"));
}

void InspectionReportsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("检查报告"));
    // Until 101002 answers, the shown report is the handed-over one, and its repId and actNumber
    // build the request below.
    m_shown = m_model;

    QWidget *content = ScrollContent::fill(this, QStringLiteral("reportScroll"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(10);

    QWidget *head = block(content);
    auto *grid = new QGridLayout(head);
    grid->setContentsMargins(Theme::sideMargins(10, 10));
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    m_reportNumberLabel = valueLabel(head, "reportNumberLabel");
    m_reportOfficeLabel = valueLabel(head, "reportOfficeLabel");
    m_reportItemsLabel = valueLabel(head, "reportItemsLabel");
    m_reportPartLabel = valueLabel(head, "reportPartLabel");
    m_reportTimeinLabel = valueLabel(head, "reportTimeinLabel");
    m_reportTimeoutLabel = valueLabel(head, "reportTimeoutLabel");
    const QList<QPair<QString, QLabel *>> rows{
        {QStringLiteral("报告单号："), m_reportNumberLabel}, {QStringLiteral("检查科室："), m_reportOfficeLabel},
        {QStringLiteral("检查项目："), m_reportItemsLabel},  {QStringLiteral("检查部位："), m_reportPartLabel},
        {QStringLiteral("申请日期："), m_reportTimeinLabel}, {QStringLiteral("报告日期："), m_reportTimeoutLabel}};
    // Entry i of the list goes to grid row i, with the caption in column 0 and the value in the
    // stretching column 1.
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(captionLabel(head, rows.at(i).first), i, 0);
        grid->addWidget(rows.at(i).second, i, 1);
    }
    column->addWidget(head);

    // Each section is its own filled block with a heading-font caption over a value label; the
    // value is returned so the three fields below can keep it.
    auto section = [&](const QString &caption, const char *name) {
        QWidget *box = block(content);
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(Theme::sideMargins(10, 10));
        layout->setSpacing(6);
        QLabel *title = captionLabel(box, caption);
        title->setFont(Theme::font(TextStyle::Heading));
        layout->addWidget(title);
        QLabel *value = valueLabel(box, name);
        layout->addWidget(value);
        column->addWidget(box);
        return value;
    };
    m_reportDesLabel = section(QStringLiteral("检查所见"), "reportDesLabel");
    m_reportDiagnoseLabel = section(QStringLiteral("诊断意见"), "reportDiagnoseLabel");
    m_reportSuggestLabel = section(QStringLiteral("建议"), "reportSuggestLabel");

    m_declareLabel = new PlainLabel(content);
    m_declareLabel->setObjectName(QStringLiteral("declareLabel"));
    m_declareLabel->setWordWrap(true);
    Theme::setTextStyle(m_declareLabel, TextStyle::Footnote, Theme::noteTextColor());
    m_declareLabel->setContentsMargins(Theme::sideMargins());
    column->addWidget(m_declareLabel);
    column->addStretch(1);

    // Both requests are built from the chosen hospital, the signed-in person and the device id
    // without hyphens.
    const ReportRequests requests = ReportRequests(ChosenHospital::hosId(), Session::psnId(), Session::realName(),
                                                   DeviceIdentifier::withoutHyphens());
    // Errors are silent, so a failed detail request leaves the labels empty and the handed-over
    // report as the shown one.
    api()
        .call<CheckReportModel>(QStringLiteral("101002"),
                                requests.detailArgs(m_shown.repId, m_shown.actNumber, m_barCode, m_cardNo),
                                RequestScope::Errors::Silent)
        .busy()
        .success([this](const CheckReportModel &report) { showReport(report); });

    // The note comes as HTML and is shown as plain text in the footnote label.
    api()
        .call<HospitalText>(QStringLiteral("10040401"), requests.noteArgs(QStringLiteral("6")),
                            RequestScope::Errors::Silent)
        .success([this](const HospitalText &note) { m_declareLabel->setText(HtmlText::plainText(note.content)); });
}

void InspectionReportsViewController::showReport(const CheckReportModel &report)
{
    // Replacing m_shown is what makes shownReport return the answer instead of the handed-over
    // report; the two dates come from the model's regTime and repTime.
    m_shown = report;
    m_reportNumberLabel->setText(report.repId);
    m_reportOfficeLabel->setText(report.deptName);
    m_reportItemsLabel->setText(report.repName);
    m_reportPartLabel->setText(report.part);
    m_reportTimeinLabel->setText(report.regTime());
    m_reportTimeoutLabel->setText(report.repTime());
    m_reportDesLabel->setText(kIndent + report.des);
    m_reportDiagnoseLabel->setText(kIndent + report.diagnosis);
    m_reportSuggestLabel->setText(kIndent + report.suggest);
}
