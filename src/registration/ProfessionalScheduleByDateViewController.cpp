/*
 * Shows the chosen hospital's experts for each day of the week as a bar of weekday buttons over a
 * sectioned table. loadWeek asks once when the view loads, and showAnswer builds the day buttons
 * and the sliding underline, then reloadSections turns the chosen day's department groups into
 * sections. m_selectedDate, m_selectedOffice and m_spreaded together decide which section is open,
 * and btnClicked, headerTapped and reloadSections each reapply them. A tap is resolved in two
 * steps: the event filter keeps its point and the table names the row, then the point within the
 * row picks the tile that registrateDoctor opens.
 */
#include "registration/ProfessionalScheduleByDateViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/ExpertSchedule.h"
#include "registration/ProfessionalDoctorInfoViewController.h"

#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Each day button is this wide, so day i starts at x = 45 * i and the underline slides by the same
// step.
constexpr int kDayWidth = 45;
// The bar's height. The 3-pixel underline sits at y = 34, so it fills the bar's last rows (34 + 3
// = 37).
constexpr int kDayBarHeight = 37;
} // namespace

ProfessionalScheduleByDateViewController::ProfessionalScheduleByDateViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("ProfessionalScheduleByDateViewController"));
}

void ProfessionalScheduleByDateViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_dayBar = new QWidget(this);
    m_dayBar->setObjectName(QStringLiteral("dayBar"));
    m_dayBar->setFixedHeight(kDayBarHeight);
    // The days from the left, one fixed width each.
    auto *days = new QHBoxLayout(m_dayBar);
    days->setContentsMargins(0, 0, 0, 0);
    days->setSpacing(0);
    // The stretch stays last, because showAnswer inserts the buttons ahead of it and that keeps
    // them packed to the left.
    days->addStretch(1);
    Theme::fill(m_dayBar, Theme::cellColor());
    layout->addWidget(m_dayBar);
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("TableView"));
    m_tableView->setCellDelegate(new ProfessionalDoctorsTableViewCell);
    m_tableView->setModel(&m_rows);
    layout->addWidget(m_tableView, 1);
    // Watching the viewport lets eventFilter record where each press lands before the table
    // reports the tapped row.
    m_tableView->listView()->viewport()->installEventFilter(this);
    connect(m_tableView, &TableView::sectionHeaderTapped, this,
            &ProfessionalScheduleByDateViewController::headerTapped);
    connect(m_tableView, &TableView::rowTapped, this, [this](int section, int row) {
        // m_lastTap is in viewport coordinates. Subtracting the row's top-left makes it relative
        // to the row, and tileAt maps that point, with the row's tile count, to an index into the
        // group.
        const QPoint inRow = m_lastTap - m_tableView->rowRect(section, row).topLeft();
        registrateDoctor(section, ExpertSchedule::tileAt(inRow, int(m_rows.at(section, row).size())));
    });
    loadWeek();
}

void ProfessionalScheduleByDateViewController::loadWeek()
{
    api()
        .call<ExpertWeek>(QStringLiteral("100723"), {{QStringLiteral("hosId"), ChosenHospital::hosId()}},
                          RequestScope::Errors::Silent)
        .busy()
        .success([this](const ExpertWeek &answer) { showAnswer(answer); });
}

bool ProfessionalScheduleByDateViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Which tile a tap hit: the table tells the row, the point tells the tile.
    if (m_tableView && watched == m_tableView->listView()->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        m_lastTap = static_cast<QMouseEvent *>(event)->position().toPoint();
    // The event is only observed and never consumed, so the table still handles the tap itself.
    return BaseViewController::eventFilter(watched, event);
}

void ProfessionalScheduleByDateViewController::showAnswer(const ExpertWeek &answer)
{
    // Kept so btnClicked can bound-check a tag and reloadSections can pick the chosen day's
    // groups.
    m_days = answer.list;
    m_line = new QWidget(m_dayBar);
    m_line->setObjectName(QStringLiteral("line"));
    Theme::fill(m_line, Theme::themeColor());
    // Starts under the first day, and btnClicked moves it from there.
    m_line->setGeometry(0, 34, kDayWidth, 3);
    for (int i = 0; i < m_days.size(); ++i) {
        auto *button = new QPushButton(ExpertSchedule::weekday(m_days.at(i).weekNum), m_dayBar);
        button->setObjectName(QStringLiteral("day%1").arg(i));
        button->setFixedSize(kDayWidth, kDayBarHeight);
        // Inserting at index i, ahead of the stretch, keeps the buttons in the answer's day order.
        static_cast<QHBoxLayout *>(m_dayBar->layout())->insertWidget(i, button);
        Theme::setButtonStyle(button, ButtonStyle::Plain, TextStyle::Caption);
        button->show();
        // Each button captures its own index, which btnClicked uses both as the day and as the
        // underline's slot.
        connect(button, &QPushButton::clicked, this, [this, i] { btnClicked(i); });
        m_dayButtons.append(button);
    }
    m_line->show();
    // Raised so the buttons laid out over the same bar do not cover it.
    m_line->raise();
    // m_selectedDate still holds its initial 0 on the first answer, so the first day's groups show
    // first.
    reloadSections();
}

void ProfessionalScheduleByDateViewController::btnClicked(int tag)
{
    if (tag < 0 || tag >= m_days.size())
        return;
    // The animation is owned by the line and deletes itself when it stops.
    auto *move = new QPropertyAnimation(m_line, "pos", m_line);
    move->setDuration(300);
    // For example, tag 2 moves the line to x = 45 * 2 = 90.
    move->setEndValue(QPoint(kDayWidth * tag, 34));
    move->start(QAbstractAnimation::DeleteWhenStopped);
    m_selectedDate = tag;
    // A newly chosen day shows with every section closed.
    m_spreaded = false;
    reloadSections();
}

void ProfessionalScheduleByDateViewController::reloadSections()
{
    // An index past the list, as when the answer had no days, yields no groups and an empty table.
    m_groups = m_selectedDate < m_days.size() ? m_days.at(m_selectedDate).list : QList<ExpertWeek::Group>();
    QList<TableModel<QList<ExpertWeek::Entry>>::Section> sections;
    for (const ExpertWeek::Group &group : m_groups) {
        // A group without experts has no row to open.
        sections.append(
            {group.deptName,
             group.list.isEmpty() ? QList<QList<ExpertWeek::Entry>>() : QList<QList<ExpertWeek::Entry>>{group.list},
             QString()});
    }
    // The sections are set before they are collapsed, because setCollapsed addresses them by
    // index.
    m_rows.setSections(sections);
    // Every section stays closed except m_selectedOffice, and that one is open only while
    // m_spreaded is true.
    for (int s = 0; s < sections.size(); ++s)
        m_rows.setCollapsed(s, !(m_spreaded && s == m_selectedOffice));
}

void ProfessionalScheduleByDateViewController::headerTapped(int section)
{
    if (section < 0 || section >= m_groups.size())
        return;
    // Tapping the open section closes it, and tapping any other opens that one instead. For
    // example, with section 2 open, tapping 2 sets m_spreaded false, while tapping 4 keeps it true
    // and moves the open section to 4.
    const bool open = m_spreaded && m_selectedOffice == section;
    m_spreaded = !open;
    m_selectedOffice = section;
    for (int s = 0; s < m_rows.sectionCount(); ++s)
        m_rows.setCollapsed(s, !(m_spreaded && s == m_selectedOffice));
}

void ProfessionalScheduleByDateViewController::registrateDoctor(int section, int index)
{
    if (section < 0 || section >= m_groups.size())
        return;
    const QList<ExpertWeek::Entry> &entries = m_groups.at(section).list;
    // Both indices are checked, so a point that maps outside the group's entries opens nothing.
    if (index < 0 || index >= entries.size())
        return;
    auto info = std::make_unique<ProfessionalDoctorInfoViewController>();
    info->setDoctor(entries.at(index).doctor);
    push(std::move(info));
}
