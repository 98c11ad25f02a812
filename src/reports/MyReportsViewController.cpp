/*
 * Lists a patient's reports in day sections and uses a segment control to switch between
 * inspection reports (kind 0) and lab reports (any other kind). loadKind shows the kind's no-data
 * picture and asks 101001 or 101003 with the filter properties. It stores the grouped answer for
 * each kind and calls showKind only if that kind is still selected. showKind turns the stored
 * groups into table sections and records the kind in m_shownKind, which both the row icons and
 * openReport follow. The filter properties must be set before viewDidLoad sends the first request.
 */
#include "reports/MyReportsViewController.h"

#include "common/RequestScope.h"
#include "common/SegmentedControl.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "reports/InspectionReportsViewController.h"
#include "reports/models/ReportList.h"
#include "reports/models/ReportRequests.h"
#include "reports/MyReportsTableViewCell.h"
#include "reports/models/ReportDayGroups.h"
#include "reports/TestReportsViewController.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MyReportsViewController::MyReportsViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows([this](const ReportListRow &report, int role) {
          return MyReportsTableViewCell::rowData(report, isLab(m_shownKind), role);
      })
{
    setObjectName(QStringLiteral("MyReportsViewController"));
}

QPushButton *MyReportsViewController::segmentButton(int index) const
{
    return qobject_cast<QPushButton *>(m_segmentGroup->button(index));
}

void MyReportsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("我的报告"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->setSpacing(10);

    auto *segments = new SegmentedControl({QStringLiteral("检查报告"), QStringLiteral("检验报告")}, this);
    segments->setObjectName(QStringLiteral("topSegmentedControl"));
    m_segments = segments;
    m_segmentGroup = segments->buttonGroup();
    layout->addWidget(m_segments);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new MyReportsTableViewCell);
    m_tableView->setModel(&m_rows);
    layout->addWidget(m_tableView, 1);

    const QSize screen = AppWindow::phoneSize();
    m_noDataImageView = new PlainLabel(this);
    m_noDataImageView->setObjectName(QStringLiteral("noDataImageView"));
    m_noDataImageView->setAlignment(Qt::AlignCenter);
    // Stored for showPicture and scaled with the phone: a 375×667 screen gives 375·100/320 = 117
    // wide and 667·120/567 = 141 high.
    m_noDataImageView->setProperty("imageSize", QSize(screen.width() * 100 / 320, screen.height() * 120 / 567));
    layout->addWidget(m_noDataImageView, 1);

    m_noDataImageView->hide();
    // The kind's picture is the table's empty state: it shows only after the kind's answer.
    m_tableView->setEmptyView(m_noDataImageView, TableView::EmptyViewPlace::InsteadOfTable);

    m_selectedSegmentNumber = m_selectedIndex;
    // A configured value of 1 hides the segments and forces lab reports, whatever selectedIndex
    // was.
    if (IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_SHOW_EXAMING"))) == 1) {
        m_segments->hide();
        m_selectedSegmentNumber = 1;
        setTitle(QStringLiteral("检验报告"));
    }
    // Any nonzero kind checks the second button: selectedIndex 3 checks button 1 and loads lab
    // reports.
    if (QAbstractButton *button = m_segmentGroup->button(m_selectedSegmentNumber != 0 ? 1 : 0))
        button->setChecked(true);
    connect(m_segmentGroup, &QButtonGroup::idClicked, this, &MyReportsViewController::topSegmentedControlAction);
    connect(m_tableView, &TableView::rowTapped, this, &MyReportsViewController::openReport);

    loadKind(m_selectedSegmentNumber);
}

void MyReportsViewController::topSegmentedControlAction(int index)
{
    // Checking the button here keeps the control in step when the action is called directly rather
    // than by a click.
    if (QAbstractButton *button = m_segmentGroup->button(index))
        button->setChecked(true);
    m_selectedSegmentNumber = index;
    loadKind(index);
}

void MyReportsViewController::loadKind(int kind)
{
    const bool lab = isLab(kind);
    // The picture is switched before the request, so the empty state matches the kind asked for
    // before any answer arrives.
    showPicture(lab);
    const ReportRequests requests = ReportRequests(ChosenHospital::hosId(), Session::psnId(), Session::realName(),
                                                   DeviceIdentifier::withoutHyphens());
    api()
        .call<ReportList>(lab ? QStringLiteral("101003") : QStringLiteral("101001"),
                          requests.listArgs(m_startDateStr, m_endDateStr, m_barCode, m_patName, m_cardNo),
                          RequestScope::Errors::Silent)
        .busy()
        // The kind's table says it got no answer, under the segments, which stay at hand;
        // a kind answered before shows its rows again.
        .fills(m_tableView)
        .unanswered([this, kind, lab] {
            // Falls back to stored rows only when the user is still on this kind and it has
            // answered before; otherwise the table's own no-answer state stays.
            if (isLab(m_selectedSegmentNumber) == lab && m_kindAnswered[lab ? 1 : 0])
                showKind(kind);
        })
        .success([this, kind, lab](const ReportList &answer) {
            (lab ? m_testReportArray : m_inspectionReportArray) = ReportDayGroups::group(answer.list);
            // This flag lets a later unanswered request for this kind show these rows again.
            m_kindAnswered[lab ? 1 : 0] = true;
            // An answer for a kind the user has left since is kept but not shown.
            if (isLab(m_selectedSegmentNumber) == lab)
                showKind(kind);
        });
}

void MyReportsViewController::showPicture(bool lab)
{
    const QSize size = m_noDataImageView->property("imageSize").toSize();
    m_noDataImageView->setPixmap(SvgImage::pixmap(
        lab ? QStringLiteral(":/images/NoTestReport.svg") : QStringLiteral(":/images/NoCheckReport.svg"), size));
    m_noDataImageView->setProperty("pictureName",
                                   lab ? QStringLiteral("NoTestReport") : QStringLiteral("NoCheckReport"));
}

void MyReportsViewController::showKind(int kind)
{
    const bool lab = isLab(kind);
    const QList<QList<ReportListRow>> &groups = lab ? m_testReportArray : m_inspectionReportArray;
    // Set from the groups chosen, so once any rows are shown it is 0 or 1.
    m_shownKind = lab ? 1 : 0;
    QList<TableModel<ReportListRow>::Section> sections;
    // Each day group becomes one section with its header text and an empty footer string; the
    // delegate paints the footer as the gap.
    for (const QList<ReportListRow> &group : groups)
        sections.append({ReportDayGroups::headerText(group), group, QString(QLatin1String(""))});
    m_rows.setSections(sections);
    showPicture(lab);
}

void MyReportsViewController::openReport(int section, int row)
{
    // The rows shown are the ones opened, whatever kind has been asked for since.
    if (section < 0 || section >= m_rows.sectionCount() || row < 0 || row >= m_rows.rowsInSection(section))
        return;
    const ReportListRow report = m_rows.at(section, row);
    if (isLab(m_shownKind)) {
        auto detail = std::make_unique<TestReportsViewController>();
        detail->setInfoDic(report);
        detail->setRepId(report.repId);
        // A null bar code or card number is passed on as an empty, non-null string.
        detail->setBarCode(m_barCode.isNull() ? QString(QLatin1String("")) : m_barCode);
        detail->setCardNo(m_cardNo.isNull() ? QString(QLatin1String("")) : m_cardNo);
        push(std::move(detail));
    } else {
        auto detail = std::make_unique<InspectionReportsViewController>();
        // The inspection detail gets only the row's report model, whose ids it sends to 101002;
        // the lab detail gets the whole row and its repId.
        detail->setModel(report.report);
        detail->setBarCode(m_barCode.isNull() ? QString(QLatin1String("")) : m_barCode);
        detail->setCardNo(m_cardNo.isNull() ? QString(QLatin1String("")) : m_cardNo);
        push(std::move(detail));
    }
}
