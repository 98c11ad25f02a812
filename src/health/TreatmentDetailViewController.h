#pragma once

#include "accounts/models/UserInfo.h"
#include "common/BaseViewController.h"
#include "health/models/TimelineVisit.h"
#include "health/models/VisitRecords.h"
#include "platform/ui/TableModel.h"

#include <QList>
#include <QMap>
#include <optional>

class QLabel;
class TableView;

// One visit of the timeline ("就诊详情"): its kind, diagnosis, place and
// date, and its prescriptions, lab and inspection reports, asked for one
// after the other (101514, 101003, 101001) and kept when their visit number
// is the visit's. A section shows two entries until its arrow opens it; a
// prescription opens its full prescription. A kind the service refused says
// the refusal's words in its section, never that the visit has none.
class TreatmentDetailViewController : public BaseViewController
{
    Q_OBJECT
public:
    struct Row
    {
        VisitRecords::Kind kind;
        int index = -1; // -1: the section's empty row
    };

    explicit TreatmentDetailViewController(QWidget *parent = nullptr);

    void setBasicDic(const TimelineVisit &visit) { m_basicDic = visit; }
    const TimelineVisit &basicDic() const { return m_basicDic; }
    void setUserInfo(const UserInfo &info) { m_userInfo = info; }

    void viewDidLoad() override;

    // Opens or closes a section ("1" closed, "2" open).
    void openSection(int section);
    bool isSectionOpen(int section) const;
    TableView *table() const { return m_table; }
    QLabel *labelItem() const { return m_labelItem; }
    QLabel *labelHos() const { return m_labelHos; }
    QLabel *labelDate() const { return m_labelDate; }
    QStringList shownRowTexts() const;

private:
    // refusal: the words of the service's refusal of the kind, shown instead of its entries.
    void showKind(VisitRecords::Kind kind, const QString &refusal = QString());
    void requestPrescriptions();
    void requestLabReports();
    void requestInspectionReports();
    void reloadTable();
    QList<VisitRecords::Entry> &entries(VisitRecords::Kind kind);
    const QList<VisitRecords::Entry> &entries(VisitRecords::Kind kind) const;
    void rowTapped(int section, int row);
    QString cardNo() const;

    TimelineVisit m_basicDic;
    std::optional<UserInfo> m_userInfo;
    QList<VisitRecords::Kind> m_titleArray;
    QList<bool> m_isOpen;
    QMap<VisitRecords::Kind, QString> m_refusals;
    QList<VisitRecords::Entry> m_myPrescribe;
    QList<VisitRecords::Entry> m_myInspect;
    QList<VisitRecords::Entry> m_myCheck;

    TableModel<Row> m_rows;
    TableView *m_table = nullptr;
    QLabel *m_labelItem = nullptr;
    QLabel *m_labelHos = nullptr;
    QLabel *m_labelDate = nullptr;
};
