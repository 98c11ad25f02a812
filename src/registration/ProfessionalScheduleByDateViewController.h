#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "registration/ProfessionalDoctorsTableViewCell.h"
#include "registration/models/ExpertWeek.h"

#include <QList>
#include <QPoint>

class QPushButton;
class TableView;

// The chosen hospital's experts of the week (100723) by day: a bar of
// weekday buttons and, for the chosen day, one section per department group
// that opens to show its experts as tiles; one section is open at a time. A
// tile opens the doctor information screen.
class ProfessionalScheduleByDateViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit ProfessionalScheduleByDateViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    QList<ExpertWeek::Day> professionalDoctorsArray() const { return m_days; }
    int selectedDate() const { return m_selectedDate; }
    int selectedOffice() const { return m_selectedOffice; }
    bool spreaded() const { return m_spreaded; }
    TableView *tableView() const { return m_tableView; }
    QList<QPushButton *> dayButtons() const { return m_dayButtons; }
    QWidget *line() const { return m_line; }

    void btnClicked(int tag);
    // The header of a section was tapped: it opens, or closes when open.
    void headerTapped(int section);
    // A tile of the open section's row.
    void registrateDoctor(int section, int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadWeek();
    void showAnswer(const ExpertWeek &answer);
    void reloadSections();

    QList<ExpertWeek::Day> m_days;
    int m_selectedDate = 0;
    int m_selectedOffice = 0;
    bool m_spreaded = false;
    QList<ExpertWeek::Group> m_groups;
    QWidget *m_dayBar = nullptr;
    QWidget *m_line = nullptr;
    QList<QPushButton *> m_dayButtons;
    TableView *m_tableView = nullptr;
    QPoint m_lastTap;
    TableModel<QList<ExpertWeek::Entry>> m_rows{&ProfessionalDoctorsTableViewCell::rowData};
};
