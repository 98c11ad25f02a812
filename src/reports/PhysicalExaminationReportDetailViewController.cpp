/*
 * Shows one checkup report in two segments over one table. viewDidLoad builds the segment control,
 * table and footer and draws an empty report. It then asks for the report by m_reportIdStr, which
 * must be set before loading. When the report arrives it is stored and reload runs, and then the
 * hospital note is requested into m_resultContent. reload rebuilds the model from the stored
 * report for the current segment and shows the footer only for the conclusion.
 */
#include "reports/PhysicalExaminationReportDetailViewController.h"

#include "common/RequestScope.h"
#include "common/SegmentedControl.h"
#include "core/ChosenHospital.h"
#include "hospitals/models/HospitalText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "reports/PhysicalExaminationReportDetailTableViewCell.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PhysicalExaminationReportDetailViewController::PhysicalExaminationReportDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows([](const CheckupReportLayout::Row &row, int role) {
          return PhysicalExaminationReportDetailTableViewCell::data(row, role);
      })
{
    setObjectName(QStringLiteral("PhysicalExaminationReportDetailViewController"));
}

QPushButton *PhysicalExaminationReportDetailViewController::segmentButton(int index) const
{
    // Null when there is no button at that index or it is not a QPushButton.
    return qobject_cast<QPushButton *>(m_segmentGroup->button(index));
}

void PhysicalExaminationReportDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // A title set by the caller before loading is kept.
    if (title().isEmpty())
        setTitle(QStringLiteral("报告详情"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);

    auto *segments = new SegmentedControl({QStringLiteral("检查结果"), QStringLiteral("报告结论")}, this);
    segments->setObjectName(QStringLiteral("segementedControl"));
    m_segmentGroup = segments->buttonGroup();
    // Segment 0 starts checked to match m_segment's initial 0.
    m_segmentGroup->button(0)->setChecked(true);
    connect(m_segmentGroup, &QButtonGroup::idClicked, this,
            &PhysicalExaminationReportDetailViewController::chaneSegementedControlAction);
    layout->addWidget(segments);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new PhysicalExaminationReportDetailTableViewCell);
    m_tableView->setModel(&m_rows);
    layout->addWidget(m_tableView, 1);

    // The note under the conclusion, shown in segment 1 only.
    m_footView = new QWidget(this);
    auto *foot = new QVBoxLayout(m_footView);
    foot->setContentsMargins(10, 0, 10, 10);
    QLabel *footImage = new PlainLabel(m_footView);
    footImage->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/exam_report_footer_bg.svg"), QSize(355, 30)));
    foot->addWidget(footImage);
    QLabel *footTitle = new PlainLabel(QStringLiteral("体检结果说明"), m_footView);
    Theme::setTextStyle(footTitle, TextStyle::Caption, Theme::themeColor());
    foot->addWidget(footTitle);
    m_footContentLabel = new PlainLabel(m_footView);
    m_footContentLabel->setObjectName(QStringLiteral("footContentLabel"));
    m_footContentLabel->setWordWrap(true);
    m_footContentLabel->setTextFormat(Qt::PlainText);
    Theme::setTextStyle(m_footContentLabel, TextStyle::Note, Theme::mutedTextColor());
    foot->addWidget(m_footContentLabel);
    m_footView->hide();
    layout->addWidget(m_footView);

    // This first reload runs before the answer arrives, so the table and footer already match
    // segment 0.
    reload();
    api()
        .call<CheckupReport>(
            QStringLiteral("102502"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("reportId"), m_reportIdStr}},
            RequestScope::Errors::Silent)
        .withoutSystemCode()
        .busy()
        .success([this](const CheckupReport &report) {
            m_reportDic = report;
            // reload uses whichever segment is selected when the report arrives, not necessarily
            // the first.
            reload();
            // The note is only asked for after the report succeeds, and an empty hosId is passed
            // for it.
            api()
                .call<HospitalText>(
                    QStringLiteral("10040401"),
                    {{QStringLiteral("hosId"), QString()}, {QStringLiteral("typeFlag"), QStringLiteral("10")}},
                    RequestScope::Errors::Silent)
                .success([this](const HospitalText &note) { m_resultContent = note.content; });
        });
}

void PhysicalExaminationReportDetailViewController::chaneSegementedControlAction(int segment)
{
    m_segment = segment;
    // Checking the button here keeps the control in step when this is called from code rather than
    // by a click.
    if (QAbstractButton *button = m_segmentGroup->button(segment))
        button->setChecked(true);
    reload();
}

void PhysicalExaminationReportDetailViewController::reload()
{
    const QList<CheckupReportLayout::Section> sections = m_segment == 0
                                                             ? CheckupReportLayout::measuredResults(m_reportDic)
                                                             : CheckupReportLayout::conclusion(m_reportDic);
    QList<TableModel<CheckupReportLayout::Row>::Section> rows;
    // Each layout section becomes a model section with its header, its rows and an empty footer.
    for (const CheckupReportLayout::Section &section : sections)
        rows.append({section.header, section.rows, QString()});
    m_rows.setSections(rows);
    m_footContentLabel->setText(CheckupReportLayout::nullable(m_resultContent));
    // The footer note belongs to the conclusion segment only.
    m_footView->setVisible(m_segment == 1);
}
