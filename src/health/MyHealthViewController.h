#pragma once

#include "accounts/models/UserInfo.h"
#include "common/AddCardViewControllerDelegate.h"
#include "common/BaseViewController.h"
#include "health/ChangeHealthBasicInfoViewControllerDelegate.h"
#include "health/models/HealthOverview.h"
#include "health/models/HealthTimeline.h"
#include "platform/ui/TableModel.h"

#include <QMap>
#include <QSet>
#include <optional>

class QLabel;
class QPushButton;
class SegmentedControl;
class TableView;

// The "我的健康" tab: the patient's health file in two segments, the
// overview ("健康概况") and the visit timeline ("时光轴"). Every appearance
// covers the content with "暂无健康数据" and runs the loading chain: the
// cards, the user information for the header, then the selected segment.
// When someone signs in or out the file shown goes at once.
class MyHealthViewController : public BaseViewController,
                               public AddCardViewControllerDelegate,
                               public ChangeHealthBasicInfoViewControllerDelegate
{
    Q_OBJECT
public:
    struct OverviewRow
    {
        QString title; // the section
        int row = 0;
    };

    explicit MyHealthViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The loading chain: cards (100207), user information (100203), then the segment.
    void loadCard();
    void loadMyInfoComplete(std::function<void()> completion);
    // 0: the overview, 1: the timeline; anything else does nothing.
    void loadDataWithSegIndex(int index);
    void loadHealthGenary();
    void loadTreatRecord();
    void selectSegment(int index);
    int selectedSegment() const { return m_segment; }

    // Told by the add-card screen opened from this tab; the tab needs nothing from it.
    void changeCardType(const QString &cardType, const QString &name, const QString &number) override;
    void healthBasicInfoSaved(const QMap<QString, QString> &info) override;

    TableView *healthGeneralTable() const { return m_healthGeneralTable; }
    TableView *timeLineTable() const { return m_timeLineTable; }
    QWidget *noDateView() const { return m_noDateView; }
    QWidget *personInfo() const { return m_personInfo; }
    QLabel *labelName() const { return m_labelName; }
    QLabel *labelOtherInfo() const { return m_labelOtherInfo; }
    QLabel *labelIDCard() const { return m_labelIDCard; }
    QLabel *headImg() const { return m_headImg; }
    QPushButton *segmentButton(int index) const;
    QPushButton *jianYanButton() const { return m_jianYan; }
    QPushButton *jianChaButton() const { return m_jianCha; }
    const std::optional<UserInfo> &myInfo() const { return m_myInfo; }
    const HealthOverview &overview() const { return m_overview; }
    const QMap<QString, QString> &basicInfo() const { return m_basicInfo; }
    const HealthTimeline &timeline() const { return m_timeline; }

    // The head picture: "HeadImage" of the app's Documents folder when it is a picture.
    static QString headImagePath();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void fillHeader();
    // Covers the content and runs the loading chain.
    void loadFromStart();
    void showSignedOutHeader();
    void layoutHeader();
    void setCoverShown(bool shown);
    void showSegmentTables();
    void reloadOverview();
    void reloadTimeline();
    QVariant overviewData(const OverviewRow &row, int role) const;

    void overviewRowTapped(int section, int row);
    void timelineRowTapped(int section, int row);
    void openReports(int selectedIndex);
    void openHistory(const QString &title);
    void toSlowList();
    void onLoginTap();
    void openAddCard();

    int m_segment = 0;
    bool m_headerFilled = false;
    bool m_headerTakesTaps = true;
    std::optional<UserInfo> m_myInfo;
    HealthOverview m_overview;
    bool m_overviewLoaded = false;
    // The segments (0, 1) answered since the tab last showed.
    QSet<int> m_segmentsIn;
    QMap<QString, QString> m_basicInfo;
    HealthTimeline m_timeline;

    TableModel<OverviewRow> m_overviewRows;
    TableModel<TimelineVisit> m_timelineRows;

    SegmentedControl *m_segControl = nullptr;
    QWidget *m_personInfo = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_headImg = nullptr;
    QLabel *m_labelName = nullptr;
    QLabel *m_labelOtherInfo = nullptr;
    QLabel *m_labelIDCard = nullptr;
    TableView *m_healthGeneralTable = nullptr;
    TableView *m_timeLineTable = nullptr;
    QPushButton *m_jianYan = nullptr;
    QPushButton *m_jianCha = nullptr;
    QWidget *m_noDateView = nullptr;
};
