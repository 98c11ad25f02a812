#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "platform/ui/TableModel.h"
#include "registration/MyLineNumberTableViewCell.h"
#include "registration/models/LineNumberModel.h"

#include <functional>
#include <optional>

class SegmentedControl;
class QLabel;
class QPushButton;
class TableView;

// The queues of the visit day: the numbers of the chosen hospital's
// departments (segment 0) and the patient's own numbers at every hospital
// (segment 1). A hospital whose IF_SHOW_QUEUING is 1 shows only the
// patient's own. Pulling the list down, or "重新加载" after no answer, asks
// again for the segment shown; a segment chosen whose list got no answer
// asks for it. When someone signs in or out the numbers go, and the list
// asks again for the segment shown, the other's behind it.
class SingleHosMyLineNumberViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit SingleHosMyLineNumberViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    TableView *tableView() const { return m_tableView; }
    QWidget *segmentControl() const;
    QPushButton *segmentButton(int index) const;
    int selectedSegmentIndex() const;
    void setSelectedSegmentIndex(int index);
    QLabel *labelNoMyNumbers() const { return m_labelNoMyNumbers; }

    void refreshing();
    void segmentedControlValueChange();

private:
    // The shown segment's list is the page; the other's, never answered
    // yet, is asked behind it.
    void requestList(const PageRequest &request);
    void loadBehind(bool dept);
    static QJsonObject myArgs();
    bool showsOnlyMine() const;
    QList<SingleLineNumber> shownList() const;
    void showList(const QList<SingleLineNumber> &list);
    QJsonObject deptArgs(bool *hasHospital) const;

    std::optional<LineNumberModel> m_arrMyLineNumber;
    std::optional<LineNumberModel> m_arrDeptLineNumber;
    TableModel<SingleLineNumber> m_rows{[](const SingleLineNumber &entry, int role) -> QVariant {
        if (role == Qt::DisplayRole)
            return entry.deptName;
        if (role == MyLineNumberTableViewCell::EntryRole)
            return QVariant::fromValue(entry);
        return QVariant();
    }};
    SegmentedControl *m_segmentBar = nullptr;
    TableView *m_tableView = nullptr;
    QLabel *m_labelNoMyNumbers = nullptr;
    ListPaging *m_paging = nullptr;
};
