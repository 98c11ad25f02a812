#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "reports/models/CheckupReportLayout.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class TableView;

// One checkup report in two segments: the measured results (indicators,
// examination projects, lab projects) and the conclusion and advice with
// the hospital's checkup result note below them.
class PhysicalExaminationReportDetailViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString reportIdStr READ reportIdStr WRITE setReportIdStr)
public:
    explicit PhysicalExaminationReportDetailViewController(QWidget *parent = nullptr);

    QString reportIdStr() const { return m_reportIdStr; }
    void setReportIdStr(const QString &id) { m_reportIdStr = id; }

    void viewDidLoad() override;

    TableView *tableView() const { return m_tableView; }
    QPushButton *segmentButton(int index) const;
    QLabel *footContentLabel() const { return m_footContentLabel; }
    int selectedSegment() const { return m_segment; }

    void chaneSegementedControlAction(int segment);

private:
    void reload();

    QString m_reportIdStr;
    CheckupReport m_reportDic;
    QString m_resultContent;
    int m_segment = 0;
    TableModel<CheckupReportLayout::Row> m_rows;
    TableView *m_tableView = nullptr;
    QButtonGroup *m_segmentGroup = nullptr;
    QWidget *m_footView = nullptr;
    QLabel *m_footContentLabel = nullptr;
};
