/*
 * Offers the two ways into the experts' pages as a two-row menu, and each row pushes its own
 * screen with a title set before the push.
 */
#include "registration/ProfessionalViewController.h"

#include "platform/ui/TableView.h"
#include "registration/PrefessionalDepartmentViewController.h"
#include "registration/ProfessionalScheduleByDateViewController.h"

#include <QVBoxLayout>

ProfessionalViewController::ProfessionalViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_rows([](const QString &label, int role) -> QVariant {
          if (role == Qt::DisplayRole)
              return label;
          if (role == SectionedListModel::AccessoryRole)
              return int(SectionedListModel::Accessory::Disclosure);
          return QVariant();
      })
{
    setObjectName(QStringLiteral("ProfessionalViewController"));
}

void ProfessionalViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // A title the opener set before loading wins over this default.
    if (title().isEmpty())
        setTitle(QStringLiteral("科室医生"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setModel(&m_rows);
    m_rows.setRows({QStringLiteral("专家介绍"), QStringLiteral("专家排班")});
    layout->addWidget(m_tableView);
    connect(m_tableView, &TableView::rowTapped, this, [this](int, int row) { didSelectRow(row); });
}

void ProfessionalViewController::didSelectRow(int row)
{
    std::unique_ptr<ViewController> next;
    // Rows map by position to the order set in viewDidLoad: row 0 opens the department choice and
    // row 1 opens the schedule by date.
    if (row == 0) {
        next = std::make_unique<PrefessionalDepartmentViewController>();
        next->setTitle(QStringLiteral("选择科室"));
    } else if (row == 1) {
        next = std::make_unique<ProfessionalScheduleByDateViewController>();
        next->setTitle(QStringLiteral("专家排班"));
    }
    push(std::move(next));
}
