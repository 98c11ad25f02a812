#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "reports/models/ReportListRow.h"
#include "reports/models/TestReportModel.h"

#include <optional>

class HeadView;
class QLabel;
class SectionHeadView;
class TableView;

// One lab report: its head, the result rows of its first report with the
// flags' arrows and colours (101004), and the hospital's lab note.
class TestReportsViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString repId MEMBER m_repId)
    Q_PROPERTY(QString cardNo MEMBER m_cardNo)
    Q_PROPERTY(QString barCode MEMBER m_barCode)
public:
    explicit TestReportsViewController(QWidget *parent = nullptr);

    void setRepId(const QString &repId) { m_repId = repId; }
    // The tapped row of the lab list: the report to ask for and its dates.
    ReportListRow infoDic() const { return m_infoDic; }
    void setInfoDic(const ReportListRow &info) { m_infoDic = info; }
    void setCardNo(const QString &cardNo) { m_cardNo = cardNo; }
    void setBarCode(const QString &barCode) { m_barCode = barCode; }

    // The report shown, none before the answer or when it held none.
    std::optional<Report> model() const { return m_model; }
    // yyyyMMdd... -> yyyy/MM/dd; shorter -> empty.
    static QString handleTimeFormat(const QString &text);

    HeadView *headView() const { return m_headView; }
    SectionHeadView *sectionHeadView() const { return m_sectionHeadView; }
    TableView *tableView() const { return m_tableView; }
    QLabel *declareLabel() const { return m_declareLabel; }

    void viewDidLoad() override;

private:
    void loadReport();
    void showAnswer(const TestReportModel &answer);
    static QString dateOf(const std::optional<QString> &date);

    QString m_repId;
    ReportListRow m_infoDic;
    QString m_cardNo;
    QString m_barCode;
    std::optional<Report> m_model;
    HeadView *m_headView = nullptr;
    SectionHeadView *m_sectionHeadView = nullptr;
    TableView *m_tableView = nullptr;
    QLabel *m_declareLabel = nullptr;
    TableModel<ReportIndex> m_rows;
};
