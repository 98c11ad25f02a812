#pragma once

#include "accounts/models/UserInfo.h"
#include "common/BaseViewController.h"
#include "health/models/VisitRecords.h"
#include "platform/ui/TableModel.h"

#include <QJsonObject>
#include <QList>
#include <optional>

class QLabel;
class TableView;

// One visit of the timeline ("就诊详情"): its kind, diagnosis, place and
// date, and its prescriptions, lab and inspection reports, asked for one
// after the other (101514, 101003, 101001) and kept when their visit number
// is the visit's. A section shows two entries until its arrow opens it; a
// prescription opens its full prescription.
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

    void setBasicDic(const QJsonObject &visit) { m_basicDic = visit; }
    const QJsonObject &basicDic() const { return m_basicDic; }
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
    void requestPrescriptions();
    void requestLabReports();
    void requestInspectionReports();
    void reloadTable();
    QList<QJsonObject> &entries(VisitRecords::Kind kind);
    const QList<QJsonObject> &entries(VisitRecords::Kind kind) const;
    void rowTapped(int section, int row);
    QString cardNo() const;

    QJsonObject m_basicDic;
    std::optional<UserInfo> m_userInfo;
    QList<VisitRecords::Kind> m_titleArray;
    QList<bool> m_isOpen;
    QList<QJsonObject> m_myPrescribe;
    QList<QJsonObject> m_myInspect;
    QList<QJsonObject> m_myCheck;

    TableModel<Row> m_rows;
    TableView *m_table = nullptr;
    QLabel *m_labelItem = nullptr;
    QLabel *m_labelHos = nullptr;
    QLabel *m_labelDate = nullptr;
};
