/*
 * Shows the survey menu with two fixed titles. Tapping a row pushes a questionnaire screen whose
 * display type and title come from that row.
 */
#include "messages/FollowCenterViewController.h"

#include "messages/FollowCenterDetailViewController.h"
#include "messages/FollowCenterTableViewCell.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QVBoxLayout>

namespace {
// The list is built once. Its order matters because the row index becomes the display type: row 0
// gives "1" (outpatient) and row 1 gives "2" (inpatient).
const QStringList &surveyTitles()
{
    static const QStringList titles{QStringLiteral("门诊满意度调查"), QStringLiteral("住院满意度调查")};
    return titles;
}
} // namespace

FollowCenterViewController::FollowCenterViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_rows(&FollowCenterTableViewCell::data)
{
    setObjectName(QStringLiteral("FollowCenterViewController"));
}

void FollowCenterViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // A title set by the caller is kept; the default is used only when none was set.
    if (title().isEmpty())
        setTitle(QStringLiteral("满意度调查"));
    Theme::fill(this, Theme::backgroundColor());
    m_rows.setRows(surveyTitles());
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new FollowCenterTableViewCell(this));
    m_tableView->setModel(&m_rows);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->addWidget(m_tableView);
    connect(m_tableView, &TableView::rowTapped, this, [this](int, int row) { didSelectRow(row); });
}

void FollowCenterViewController::didSelectRow(int row)
{
    // Rows outside the two titles are ignored.
    if (row < 0 || row >= surveyTitles().size())
        return;
    auto detail = std::make_unique<FollowCenterDetailViewController>();
    // The display type is row + 1 as text, so row 1 gives "2".
    detail->setDisplayType(QString::number(row + 1));
    detail->setTitle(surveyTitles().at(row));
    // Ownership of the detail screen passes to push.
    push(std::move(detail));
}
