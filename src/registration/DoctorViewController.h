#pragma once

#include "common/BaseViewController.h"
#include "registration/DoctorFavouriteButton.h"
#include "platform/ui/TableModel.h"
#include "registration/models/SchJsonModel.h"

#include <QPoint>
#include <optional>

class QButtonGroup;
class SegmentedControl;
class QLabel;
class QPushButton;
class RemoteImageView;
class TableView;
class WebView;

// One doctor of the chosen hospital: picture, name, sex, title, hospital, a
// favourite button, and two parts switched by a segment control: the
// doctor's schedules for the registration type ("预约挂号") and the doctor
// introduction page ("医生详情"). The schedules are asked for on every
// appearance. A tap on an open schedule goes to sign-in, to the number or
// time-slot choice, or straight to the confirm screen, as the hospital's
// time-sharing type decides. When someone signs in or out the favourite
// state goes until it is asked for again.
class DoctorViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString docId READ docId WRITE setDocId)
    Q_PROPERTY(QString deptId READ deptId WRITE setDeptId)
    Q_PROPERTY(QString docName READ docName WRITE setDocName)
    Q_PROPERTY(QString schId READ schId WRITE setSchId)
    Q_PROPERTY(QString categor READ categor WRITE setCategor)
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    using CollectAction = DoctorFavouriteButton::Action;

    explicit DoctorViewController(QWidget *parent = nullptr);

    QString docId() const;
    void setDocId(const QString &docId) { m_docId = docId; }
    // The set value, else the stored department, else empty.
    QString deptId() const;
    void setDeptId(const QString &deptId) { m_deptId = deptId; }
    QString docName() const { return m_docName; }
    void setDocName(const QString &docName) { m_docName = docName; }
    QString schId() const { return m_schId; }
    void setSchId(const QString &schId) { m_schId = schId; }
    QString categor() const { return m_categor; }
    void setCategor(const QString &categor) { m_categor = categor; }
    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }

    const std::optional<SchJsonModel> &schModel() const { return m_schModel; }
    CollectAction collectAction() const { return m_collectBtn ? m_collectBtn->action() : CollectAction::None; }

    QLabel *docNameLabel() const { return m_docNameLabel; }
    QLabel *docJobLabel() const { return m_docJobLabel; }
    QLabel *docSexLabel() const { return m_docSexLabel; }
    QLabel *hospitalLabel() const { return m_hospitalLabel; }
    RemoteImageView *docImageView() const { return m_docImageView; }
    DoctorFavouriteButton *collectBtn() const { return m_collectBtn; }
    QButtonGroup *segmentControl() const;
    QWidget *schView() const { return m_schView; }
    TableView *schTableView() const { return m_schTableView; }
    QWidget *noScheduleView() const { return m_noSchedule; }
    WebView *detailWebView() const { return m_detailWebView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void Refresh();
    void segValueChanged(int index);
    void AddMyDoctor() { m_collectBtn->addDoctor(); }
    void RemoveMyDoctor() { m_collectBtn->removeDoctor(); }
    // The state button of the schedule at row.
    void schTableViewCellBtnClickWithIndexPath(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader(QWidget *header);
    void loadDoctorInfo();
    void showSchedules(bool any);
    void scheduleRowTapped(int row);
    static QVariant rowData(const SingleSch &sch, int role);

    QString m_docId;
    QString m_deptId;
    QString m_docName;
    QString m_schId;
    QString m_categor;
    int m_ghRegType = 0;
    std::optional<SchJsonModel> m_schModel;
    // The doctor information was answered since the screen last asked for its schedules.
    bool m_doctorIn = false;
    bool m_collectHidden = false;
    QPoint m_lastPress;

    QLabel *m_docNameLabel = nullptr;
    QLabel *m_docJobLabel = nullptr;
    QLabel *m_docSexLabel = nullptr;
    QLabel *m_hospitalLabel = nullptr;
    RemoteImageView *m_docImageView = nullptr;
    DoctorFavouriteButton *m_collectBtn = nullptr;
    SegmentedControl *m_segment = nullptr;
    QWidget *m_schView = nullptr;
    TableView *m_schTableView = nullptr;
    QWidget *m_noSchedule = nullptr;
    WebView *m_detailWebView = nullptr;
    TableModel<SingleSch> m_rows{[](const SingleSch &sch, int role) { return rowData(sch, role); }};
};
