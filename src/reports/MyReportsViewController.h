#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "reports/models/ReportListRow.h"

#include <QList>

class QButtonGroup;
class QLabel;
class QPushButton;
class TableView;

// A patient's reports of the chosen hospital by report day, newest first:
// inspection reports (101001) and lab reports (101003) under a segment
// control, or lab reports only where the hospital offers only those. A row
// opens its report. The query is the signed-in person's: when someone signs
// in or out the reports go and nothing more is asked for it.
class MyReportsViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex)
    Q_PROPERTY(QString cardNo MEMBER m_cardNo)
    Q_PROPERTY(QString barCode MEMBER m_barCode)
    Q_PROPERTY(QString startDateStr MEMBER m_startDateStr)
    Q_PROPERTY(QString endDateStr MEMBER m_endDateStr)
    Q_PROPERTY(QString patName MEMBER m_patName)
public:
    explicit MyReportsViewController(QWidget *parent = nullptr);

    int selectedSegmentNumber() const { return m_selectedSegmentNumber; }
    QList<QList<ReportListRow>> inspectionReportArray() const { return m_inspectionReportArray; }
    QList<QList<ReportListRow>> testReportArray() const { return m_testReportArray; }

    QWidget *topSegmentedControl() const { return m_segments; }
    QPushButton *segmentButton(int index) const;
    TableView *tableView() const { return m_tableView; }
    QLabel *noDataImageView() const { return m_noDataImageView; }

    void viewDidLoad() override;
    // The value-changed action of the segment control.
    void topSegmentedControlAction(int index);

private:
    void loadKind(int kind);
    void showKind(int kind);
    // The kind asked got no answer: its rows from an earlier answer, else the
    // table says so with "重新加载" under the segments.
    void showPicture(bool lab);
    void openReport(int section, int row);
    bool isLab(int kind) const { return kind != 0; }

    int m_selectedIndex = 0;
    QString m_cardNo;
    QString m_barCode;
    QString m_startDateStr;
    QString m_endDateStr;
    QString m_patName;

    int m_selectedSegmentNumber = 0;
    int m_shownKind = -1; // the kind whose rows the table holds
    bool m_kindAnswered[2] = {false, false};
    QList<QList<ReportListRow>> m_inspectionReportArray;
    QList<QList<ReportListRow>> m_testReportArray;
    QWidget *m_segments = nullptr;
    QButtonGroup *m_segmentGroup = nullptr;
    TableView *m_tableView = nullptr;
    QLabel *m_noDataImageView = nullptr;
    TableModel<ReportListRow> m_rows;
};
