/*
 * Runs the health tab. A segmented control switches between an overview table and a timeline
 * table, with a person header above the overview and a cover saying there is no data. Each
 * appearance runs loadFromStart: loadCard checks for a card, loadMyInfoComplete fills the header
 * from UserInfo, and then the selected segment is asked for unless it has been answered since the
 * tab showed, which m_segmentsIn tracks. Answers are kept in m_overview, m_basicInfo and
 * m_timeline, and reloadOverview and reloadTimeline turn them into sections whose rows
 * overviewData answers by role. Taps push the basic-info editor, a history list, one chronic
 * disease, a visit detail or the reports.
 */
#include "health/MyHealthViewController.h"

#include "accounts/models/AddCard.h"
#include "accounts/models/CardList.h"
#include "common/RequestScope.h"
#include "common/SegmentedControl.h"
#include "common/SignInGate.h"
#include "core/Session.h"
#include "health/ChangeHealthBasicInfoViewController.h"
#include "health/HealthHistoryViewController.h"
#include "health/models/BasicIndicatorTable.h"
#include "health/models/HealthIdentity.h"
#include "health/MyHealthGeneralTableDelegate.h"
#include "health/SingleHistoryViewController.h"
#include "health/TimeLineTableViewCell.h"
#include "health/TreatmentDetailViewController.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kSegmentTop = 7;
constexpr int kSegmentHeight = 25;
// The segment row is 42 points tall: 7 above the 25-point control and 42 − 7 − 25 = 10 below it,
// as the segmentRow margins compute.
constexpr int kSegmentBottom = 42;
constexpr int kHeaderHeight = 64;

QString healthSystemCode()
{
    return AppConfig::instance().string(QStringLiteral("systemCode"));
}

QString healthPsnId()
{
    return Session::psnId();
}
} // namespace

// Overview rows hold only a title and a row number. Their data comes from overviewData on every
// lookup, so they show the current m_overview and m_basicInfo whenever the sections are rebuilt.
MyHealthViewController::MyHealthViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent),
      m_overviewRows([this](const OverviewRow &row, int role) { return overviewData(row, role); }),
      m_timelineRows(&TimeLineTableViewCell::rowData)
{
    setObjectName(QStringLiteral("MyHealthViewController"));
    setTitle(QStringLiteral("我的健康"));
}

void MyHealthViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("我的健康"));
    Theme::fill(this, Theme::backgroundColor());
    // A chain left running when the tab goes would only fill a hidden screen.
    api().setEndsOnDisappear(true);

    // Index 0 is the overview and index 1 is the timeline; m_segment, loadDataWithSegIndex and
    // showSegmentTables all use this numbering.
    m_segControl = new SegmentedControl({QStringLiteral("健康概况"), QStringLiteral("时光轴")}, this);
    m_segControl->setObjectName(QStringLiteral("segControl"));
    m_segControl->setMetrics(kSegmentHeight, QMargins(), 13);
    connect(m_segControl, &SegmentedControl::segmentTapped, this, &MyHealthViewController::selectSegment);

    m_healthGeneralTable = new TableView(this);
    m_healthGeneralTable->setObjectName(QStringLiteral("healthGeneralTable"));
    m_healthGeneralTable->setCellDelegate(new MyHealthGeneralTableDelegate);
    m_healthGeneralTable->setModel(&m_overviewRows);
    Theme::fill(m_healthGeneralTable, Theme::backgroundColor());
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("footer"));
    // 70 points is the 10-point margins above and below around the 50-point buttons.
    footer->setFixedHeight(70);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(10, 10, 10, 10);
    footerLayout->setSpacing(10);
    const auto reportButton = [footer, footerLayout](const QString &name, const QString &title, const QString &icon) {
        auto *button = new QPushButton(title, footer);
        button->setObjectName(name);
        button->setIcon(SvgImage::icon(icon, QSize(30, 30)));
        button->setIconSize(QSize(30, 30));
        button->setFixedHeight(50);
        Theme::setButtonStyle(button, ButtonStyle::Row, TextStyle::Note);
        footerLayout->addWidget(button);
        return button;
    };
    m_jianYan =
        reportButton(QStringLiteral("jianYanReport"), QStringLiteral("检验报告"), QStringLiteral(":/images/icon3.svg"));
    m_jianCha =
        reportButton(QStringLiteral("jianChaReport"), QStringLiteral("检查报告"), QStringLiteral(":/images/icon4.svg"));
    // The reports screen gets selectedIndex 1 for 检验报告 and 0 for 检查报告.
    connect(m_jianYan, &QPushButton::clicked, this, [this] { openReports(1); });
    connect(m_jianCha, &QPushButton::clicked, this, [this] { openReports(0); });
    m_healthGeneralTable->setTableFooterView(footer);

    m_timeLineTable = new TableView(this);
    m_timeLineTable->setObjectName(QStringLiteral("timeLineTable"));
    m_timeLineTable->setCellDelegate(new TimeLineTableViewCell);
    m_timeLineTable->setModel(&m_timelineRows);
    Theme::fill(m_timeLineTable, Theme::backgroundColor());

    // buildHeader must run before the layout below, which adds m_personInfo.
    buildHeader();

    auto *cover = new QWidget(this);
    cover->setObjectName(QStringLiteral("noDateView"));
    Theme::fill(cover, Theme::backgroundColor());
    QLabel *coverLabel = new PlainLabel(QStringLiteral("暂无健康数据"), cover);
    coverLabel->setObjectName(QStringLiteral("noDataLabel"));
    coverLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextColor(coverLabel, Theme::placeholderTextColor());
    coverLabel->setFixedHeight(21);
    auto *coverLayout = new QVBoxLayout(cover);
    coverLayout->setContentsMargins(0, 98, 0, 0);
    coverLayout->addWidget(coverLabel);
    coverLayout->addStretch(1);
    m_noDateView = cover;

    // The segments on top, the header under them while it is shown, and the
    // tables with the cover over them in the rest.
    auto *segmentRow = new QHBoxLayout;
    segmentRow->setContentsMargins(10, kSegmentTop, 10, kSegmentBottom - kSegmentTop - kSegmentHeight);
    segmentRow->addWidget(m_segControl);
    // All three widgets share grid cell (0,0), so they lie on top of each other; visibility and
    // raise() decide which one is seen.
    auto *body = new QGridLayout;
    body->addWidget(m_healthGeneralTable, 0, 0);
    body->addWidget(m_timeLineTable, 0, 0);
    body->addWidget(m_noDateView, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(segmentRow);
    layout->addWidget(m_personInfo);
    layout->addLayout(body, 1);

    connect(m_healthGeneralTable, &TableView::rowTapped, this, &MyHealthViewController::overviewRowTapped);
    connect(m_healthGeneralTable, &TableView::sectionHeaderTapped, this, [this](int section) {
        // The gap below "既往史" is the button to the chronic-disease list.
        if (section == 3)
            toSlowList();
    });
    connect(m_timeLineTable, &TableView::rowTapped, this, &MyHealthViewController::timelineRowTapped);

    // The header stays hidden until fillHeader or showSignedOutHeader sets m_headerFilled.
    m_personInfo->hide();
    showSegmentTables();
    // Nothing is said before the first answer.
    setCoverShown(false);
    // The first callback wipes everything of the previous person; the second reloads through
    // loadFromStart.
    whenPersonChanges(
        [this] {
            // The file shown was someone else's: nothing of it stays.
            m_personInfo->hide();
            m_headerFilled = false;
            setCoverShown(false);
            m_myInfo.reset();
            m_overview = HealthOverview();
            // With m_overviewLoaded false, reloadOverview below produces no sections, so the
            // overview table empties.
            m_overviewLoaded = false;
            m_basicInfo.clear();
            m_timeline = HealthTimeline();
            reloadOverview();
            reloadTimeline();
            m_labelName->clear();
            m_labelIDCard->clear();
            m_labelOtherInfo->clear();
        },
        [this] { loadFromStart(); });
}

void MyHealthViewController::buildHeader()
{
    m_personInfo = new QWidget(this);
    m_personInfo->setObjectName(QStringLiteral("personInfo"));
    m_personInfo->setFixedHeight(kHeaderHeight);
    m_banner = new PlainLabel(m_personInfo);
    m_banner->setScaledContents(true);
    m_banner->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/DoctorBanner.svg"), QSize(640, 128)));
    // The banner is stretched to the header; its picture asks for no room.
    m_banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_headImg = new PlainLabel(m_personInfo);
    m_headImg->setObjectName(QStringLiteral("headImg"));
    m_headImg->setFixedSize(52, 52);
    m_headImg->setAlignment(Qt::AlignCenter);
    const auto whiteLabel = [this](const char *name) {
        QLabel *label = new PlainLabel(m_personInfo);
        label->setObjectName(QLatin1String(name));
        Theme::setTextStyle(label, TextStyle::Heading, Qt::white);
        label->setFixedHeight(21);
        return label;
    };
    m_labelName = whiteLabel("labelName");
    m_labelName->setWordWrap(true);
    m_labelOtherInfo = whiteLabel("labelOtherInfo");
    // The fixed 80 points for sex and age is what layoutHeader subtracts when it caps the name's
    // width.
    m_labelOtherInfo->setFixedWidth(80);
    m_labelIDCard = whiteLabel("labelIDCard");
    // A long number is cut at the header's edge, never widening the screen.
    m_labelIDCard->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Taps on the header reach eventFilter, which turns them into sign-in only while
    // m_headerTakesTaps is set.
    m_personInfo->installEventFilter(this);

    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(10);
    nameRow->addWidget(m_labelName);
    nameRow->addWidget(m_labelOtherInfo);
    nameRow->addStretch(1);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(10);
    texts->addLayout(nameRow);
    texts->addWidget(m_labelIDCard);
    texts->addStretch(1);
    auto *content = new QHBoxLayout;
    content->setContentsMargins(13, 7, 8, 0);
    content->setSpacing(17);
    content->addWidget(m_headImg, 0, Qt::AlignTop);
    content->addLayout(texts, 1);
    // The banner and the content share one grid cell, so the photo and the texts are drawn over
    // the banner picture.
    auto *header = new QGridLayout(m_personInfo);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_banner, 0, 0);
    header->addLayout(content, 0, 0);
}

QPushButton *MyHealthViewController::segmentButton(int index) const
{
    // Returns null before viewDidLoad has created the control.
    return m_segControl ? m_segControl->button(index) : nullptr;
}

QString MyHealthViewController::headImagePath()
{
    // The head picture is read from a fixed file name in the app's documents folder.
    return AppDirectories::documents() + QStringLiteral("/HeadImage");
}

void MyHealthViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    loadFromStart();
}

void MyHealthViewController::loadFromStart()
{
    showSegmentTables();
    // Clearing the set makes the next card answer ask again for the shown segment.
    m_segmentsIn.clear();
    // Every showing asks again, so the tab is filled after sign-in and after
    // whatever the screens it opened changed; what it shows stays meanwhile,
    // and stays, said in a toast, when the service gives no answer.
    loadCard();
}

void MyHealthViewController::loadCard()
{
    // Without a psnId no card is asked for: loadMyInfoComplete shows the signed-out header and the
    // cover.
    if (healthPsnId().isEmpty()) {
        // Nobody to ask for: the header offers sign-in over the cover.
        loadMyInfoComplete({});
        return;
    }
    api()
        .call<CardList>(QStringLiteral("100207"),
                        {{QStringLiteral("sysCode"), healthSystemCode()}, {QStringLiteral("psnId"), healthPsnId()}},
                        RequestScope::Errors::Silent)
        .busy()
        .success([this](CardList list) {
            // No card at all: the cover shows, and neither the user information nor segment data
            // is requested.
            if (list.cardList().isEmpty()) {
                setCoverShown(true);
                return;
            }
            // Someone with a card is signed in, so header taps stop opening sign-in.
            m_headerTakesTaps = false;
            // The user information sent again by "重新加载" asks no more for
            // a segment answered since the tab showed.
            loadMyInfoComplete([this] {
                // Only a segment not yet answered since loadFromStart is loaded, so calling this
                // again does not ask for it twice.
                if (!m_segmentsIn.contains(m_segment))
                    loadDataWithSegIndex(m_segment);
            });
        });
}

void MyHealthViewController::loadMyInfoComplete(std::function<void()> completion)
{
    // loadCard also calls this with no psnId, so the signed-out header is shown and the completion
    // still runs.
    if (healthPsnId().isEmpty()) {
        showSignedOutHeader();
        if (completion)
            completion();
        return;
    }
    api()
        .call<UserInfo>(QStringLiteral("100203"),
                        {{QStringLiteral("psnId"), healthPsnId()}, {QStringLiteral("sysCode"), healthSystemCode()}},
                        RequestScope::Errors::Silent)
        .busy()
        .success([this](const UserInfo &info) {
            // m_myInfo keeps the answer for the visit detail's user information and for the
            // reports' default card.
            m_myInfo = info;
            fillHeader();
        })
        .complete([completion] {
            if (completion)
                completion();
        });
}

void MyHealthViewController::showSignedOutHeader()
{
    // Only the signed-out header turns taps into sign-in.
    m_headerTakesTaps = true;
    m_headImg->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/PlaceholderImage.svg"), QSize(52, 52)));
    m_labelName->setText(QStringLiteral("未登录"));
    m_labelIDCard->setText(QStringLiteral("登录账号无"));
    m_labelOtherInfo->clear();
    // m_headerFilled lets showSegmentTables show the header while segment 0 is selected.
    m_headerFilled = true;
    layoutHeader();
    showSegmentTables();
    // Nobody signed in has no file to show.
    setCoverShown(true);
}

void MyHealthViewController::fillHeader()
{
    const QString idCard = m_myInfo->idCard;
    m_labelIDCard->setText(HealthIdentity::idCardText(idCard));
    m_labelName->setText(m_myInfo->name);
    // Sex and age are worked out from the ID card number against the current year from Clock.
    m_labelOtherInfo->setText(HealthIdentity::sexAge(idCard, Clock::now().date().year()));
    // Only the app's own Documents folder is read, never the user's home.
    const QPixmap head(headImagePath());
    // The placeholder is used when the file is missing or does not load as an image; a loaded
    // picture is scaled into 52×52, keeping its aspect ratio.
    m_headImg->setPixmap(!head.isNull() && QFileInfo(headImagePath()).isFile()
                             ? head.scaled(QSize(52, 52), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : SvgImage::pixmap(QStringLiteral(":/images/PlaceholderImage.svg"), QSize(52, 52)));
    m_headerFilled = true;
    layoutHeader();
    showSegmentTables();
}

void MyHealthViewController::layoutHeader()
{
    const int w = width();
    const QFontMetrics metrics(m_labelName->font());
    // The text is measured within the room left of the photo: 82 = 13 left margin + 52 photo + 17
    // spacing.
    const int measured =
        metrics.boundingRect(QRect(0, 0, std::max(0, w - 82), 21), Qt::TextWordWrap, m_labelName->text()).width();
    // Example at w = 375: a name measuring 40 gets the 63-point minimum, one measuring 120 gets
    // 121, and one measuring 250 is capped at 375 − 182 = 193.
    const int nameWidth = std::max(63, std::min(measured + 1, w - 182));
    // The name gets the room its text takes, leaving the sex and age beside it.
    m_labelName->setFixedWidth(nameWidth);
}

void MyHealthViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has built the widgets; m_segControl being set shows
    // they exist.
    if (!m_segControl)
        return;
    layoutHeader();
}

bool MyHealthViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The release is consumed only while the header offers sign-in; otherwise the normal event
    // handling runs.
    if (watched == m_personInfo && event->type() == QEvent::MouseButtonRelease && m_headerTakesTaps) {
        onLoginTap();
        return true;
    }
    return BaseViewController::eventFilter(watched, event);
}

void MyHealthViewController::showSegmentTables()
{
    // The header shows only on the overview segment and only once filled. The timeline is hidden
    // for any other segment, but only loadTreatRecord shows it.
    const bool header = m_headerFilled && m_segment == 0;
    m_personInfo->setVisible(header);
    m_healthGeneralTable->setVisible(m_segment == 0);
    if (m_segment != 1)
        m_timeLineTable->hide();
    // Raising keeps the cover above the tables whenever it is visible.
    m_noDateView->raise();
}

void MyHealthViewController::setCoverShown(bool shown)
{
    // Over the tables only: the segments stay usable, and so does the header while it is shown.
    m_noDateView->setVisible(shown);
    m_noDateView->raise();
}

void MyHealthViewController::selectSegment(int index)
{
    // The control is updated even when the index is unchanged, so its look matches m_segment
    // before the early return.
    m_segControl->setSelectedIndex(index);
    if (index == m_segment)
        return;
    m_segment = index;
    showSegmentTables();
    // A segment shows its own data fresh, once there is someone to ask for.
    if (!healthPsnId().isEmpty())
        loadDataWithSegIndex(index);
}

void MyHealthViewController::loadDataWithSegIndex(int index)
{
    if (index == 0)
        loadHealthGenary();
    else if (index == 1)
        loadTreatRecord();
}

void MyHealthViewController::loadHealthGenary()
{
    if (healthPsnId().isEmpty())
        return;
    // The overview table is shown before its request so that fills can show loading or a failure
    // inside it.
    m_healthGeneralTable->show();
    setCoverShown(false);
    api()
        .call<HealthOverview>(QStringLiteral("101520"),
                              {{QStringLiteral("psnId"), healthPsnId()},
                               {QStringLiteral("idCard"), Session::idCard()},
                               {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()}},
                              RequestScope::Errors::Silent)
        .withoutSystemCode()
        .besideArgs({{QStringLiteral("sysCode"), healthSystemCode()}})
        .busy()
        // A segment whose data got no answer says so in its own table, so
        // the segments and the other one's data stay at hand.
        .fills(m_healthGeneralTable)
        .success([this](const HealthOverview &overview) {
            // A new answer replaces the sections; nothing is added to the old ones.
            m_segmentsIn.insert(0);
            // m_overviewLoaded is what lets reloadOverview build sections; m_basicInfo starts from
            // the overview's own values.
            m_overview = overview;
            m_overviewLoaded = true;
            m_basicInfo = m_overview.basicInfo();
            reloadOverview();
        })
        // The table says the refusal itself, with "重新加载": nothing covers it.
        .failure([this](const QJsonValue &, const QString &message) {
            // On refusal the user is offered the add-card screen: 确定 opens it and 取消 does nothing.
            confirm(message, QStringLiteral("取消"), QStringLiteral("确定"), [this] { openAddCard(); });
        });
}

void MyHealthViewController::loadTreatRecord()
{
    if (healthPsnId().isEmpty())
        return;
    setCoverShown(false);
    // The timeline is shown only if it is still the selected segment.
    m_timeLineTable->setVisible(m_segment == 1);
    api()
        .call<HealthTimeline>(
            QStringLiteral("101513"),
            {{QStringLiteral("psnId"), healthPsnId()},
             {QStringLiteral("startDate"), HealthTimeline::startDate()},
             {QStringLiteral("endDate"), HealthTimeline::endDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()))},
             {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()}},
            RequestScope::Errors::Silent)
        .withoutSystemCode()
        .besideArgs({{QStringLiteral("sysCode"), healthSystemCode()}})
        .busy()
        .fills(m_timeLineTable)
        .success([this](const HealthTimeline &timeline) {
            m_segmentsIn.insert(1);
            m_timeline = timeline;
            reloadTimeline();
            // The segment may have changed while the request ran, so visibility is checked again
            // against m_segment.
            m_timeLineTable->setVisible(m_segment == 1);
        });
}

void MyHealthViewController::reloadOverview()
{
    QList<TableModel<OverviewRow>::Section> sections;
    // Before any overview answer there are no sections at all, not an empty skeleton.
    if (m_overviewLoaded) {
        const QStringList titles = HealthOverview::sectionTitles();
        for (int i = 0; i < titles.size(); ++i) {
            TableModel<OverviewRow>::Section section;
            // The sections after the first are parted by a 10-point gap.
            section.header = i == 0 ? QString() : QStringLiteral("");
            // The first section always has two rows, its head and the indicators row. The others
            // take rowCount rows including the head; for example, a rowCount of 3 gives a head and
            // two item rows.
            const int rows = i == 0 ? 2 : m_overview.rowCount(titles.at(i));
            for (int row = 0; row < rows; ++row)
                section.rows.append({titles.at(i), row});
            sections.append(section);
        }
    }
    m_overviewRows.setSections(sections);
}

void MyHealthViewController::reloadTimeline()
{
    QList<TableModel<TimelineVisit>::Section> sections;
    for (const HealthTimeline::Day &day : m_timeline.days())
        sections.append({HealthTimeline::dayTitle(day.key), day.visits, QString()});
    m_timelineRows.setSections(sections);
}

QVariant MyHealthViewController::overviewData(const OverviewRow &row, int role) const
{
    using Kind = MyHealthGeneralTableDelegate::Kind;
    const bool basic = row.title == HealthOverview::basicTitle();
    const bool drug = row.title == HealthOverview::drugTitle();
    // Row 0 of each section is its head. In the basic section, row 1 is the indicators row.
    const Kind kind = row.row == 0 ? Kind::Head : basic ? Kind::Basic : drug ? Kind::Drug : Kind::General;
    switch (role) {
    case MyHealthGeneralTableDelegate::KindRole:
        return int(kind);
    case Qt::DisplayRole:
        if (kind == Kind::Head)
            return HealthOverview::headText(row.title);
        // The basic row shows no text of its own; its values come through the four indicator
        // roles.
        return basic ? QVariant() : m_overview.rowText(row.title, row.row);
    case Qt::DecorationRole:
        if (kind == Kind::General && m_overview.rowHasPicture(row.title, row.row))
            return SvgImage::icon(QStringLiteral(":/images/icon2.svg"), QSize(24, 24));
        return QVariant();
    case Qt::FontRole:
        // Every row, whatever its kind, gets the Lead font.
        return Theme::font(TextStyle::Lead);
    case SectionedListModel::AccessoryRole:
        // Only general rows of the chronic section get a disclosure mark, and only when there are
        // chronic names to open.
        if (kind == Kind::General && row.title == HealthOverview::chronicTitle()
            && !m_overview.chronicNames().isEmpty())
            return int(SectionedListModel::Accessory::Disclosure);
        return int(SectionedListModel::Accessory::None);
    // An overview that did not decode has no indicators: they read "无".
    case MyHealthGeneralTableDelegate::BloodTypeRole:
        return BasicIndicatorTable::detailText(QStringLiteral("血型"), m_basicInfo.value(QStringLiteral("血型")));
    case MyHealthGeneralTableDelegate::RHRole:
        return BasicIndicatorTable::detailText(QStringLiteral("RH"), m_basicInfo.value(QStringLiteral("RH")));
    case MyHealthGeneralTableDelegate::WeightRole:
        return BasicIndicatorTable::detailText(QStringLiteral("体重"), m_basicInfo.value(QStringLiteral("体重")));
    case MyHealthGeneralTableDelegate::HeightRole:
        return BasicIndicatorTable::detailText(QStringLiteral("身高"), m_basicInfo.value(QStringLiteral("身高")));
    default:
        return QVariant();
    }
}

void MyHealthViewController::overviewRowTapped(int section, int row)
{
    const QList<TableModel<OverviewRow>::Section> &sections = m_overviewRows.sections();
    // Out-of-range taps are ignored, so a tap that arrives just after the sections were replaced
    // does nothing.
    if (section < 0 || section >= sections.size() || row < 0 || row >= sections.at(section).rows.size())
        return;
    const QString title = sections.at(section).rows.at(row).title;
    if (title == HealthOverview::basicTitle()) {
        auto editor = std::make_unique<ChangeHealthBasicInfoViewController>();
        // The editor works on a copy; the tab takes the values once they are saved.
        editor->setInfoDic(m_basicInfo);
        editor->setDelegate(this);
        push(std::move(editor));
        return;
    }
    // Rows 1 onwards of the chronic section map to chronicNames at row − 1 because row 0 is the
    // head. Tapping the head falls through to openHistory and opens the whole list.
    if (title == HealthOverview::chronicTitle() && row >= 1 && !m_overview.chronicNames().isEmpty()) {
        auto single = std::make_unique<SingleHistoryViewController>();
        single->setSlowName(m_overview.chronicNames().at(row - 1));
        push(std::move(single));
        return;
    }
    openHistory(title);
}

void MyHealthViewController::openHistory(const QString &title)
{
    if (title == HealthOverview::drugTitle()) {
        // Recent drugs are handed over from the overview as they are, not loaded again.
        push(HealthHistoryViewController::forRecentDrugs(title, m_overview.recentDrugs()));
        return;
    }
    auto history = std::make_unique<HealthHistoryViewController>();
    history->setTitle(title);
    // The past-history list is given tag 2; all other lists get tag 1.
    history->setHealthTag(title == HealthOverview::pastTitle() ? 2 : 1);
    push(std::move(history));
}

void MyHealthViewController::toSlowList()
{
    openHistory(HealthOverview::chronicTitle());
}

void MyHealthViewController::timelineRowTapped(int section, int row)
{
    const QList<HealthTimeline::Day> &days = m_timeline.days();
    // Out-of-range taps are ignored, in the same way as on the overview.
    if (section < 0 || section >= days.size() || row < 0 || row >= days.at(section).visits.size())
        return;
    auto detail = std::make_unique<TreatmentDetailViewController>();
    detail->setBasicDic(days.at(section).visits.at(row));
    // Without an answered UserInfo, the detail is opened without user information.
    if (m_myInfo)
        detail->setUserInfo(*m_myInfo);
    push(std::move(detail));
}

void MyHealthViewController::openReports(int selectedIndex)
{
    // Without the user information there is no default card: the list gets
    // the same text as for a user without one.
    const QString cardNo =
        (m_myInfo ? *m_myInfo : UserInfo()).callDefaultCard().value(QStringLiteral("cardNumber")).toString();
    // The reports screen is opened by name through the screen registry with the card number and
    // the initial tab.
    pushScreen(QStringLiteral("MyReportsViewController"),
               {{QStringLiteral("cardNo"), cardNo}, {QStringLiteral("selectedIndex"), selectedIndex}});
}

void MyHealthViewController::onLoginTap()
{
    SignInGate::presentSignIn(this);
}

void MyHealthViewController::openAddCard()
{
    std::unique_ptr<ViewController> add =
        makeScreen(QStringLiteral("AddCardViewController"),
                   {{QStringLiteral("fromTag"), QVariant::fromValue(AddCard::FromTag::AddOnService)}});
    // makeScreen can return nothing, and then no screen is pushed.
    if (!add)
        return;
    add->setTitle(QStringLiteral("选择绑定账号"));
    // This screen becomes the add-card delegate; changeCardType is its callback.
    setDelegateOf<AddCardViewControllerDelegate>(add.get(), this);
    push(std::move(add));
}

void MyHealthViewController::changeCardType(const QString &cardType, const QString &name, const QString &number)
{
    Q_UNUSED(cardType);
    Q_UNUSED(name);
    Q_UNUSED(number);
}

void MyHealthViewController::healthBasicInfoSaved(const QMap<QString, QString> &info)
{
    // The saved values replace m_basicInfo alone; m_overview keeps the basic values it was loaded
    // with until the next overview answer.
    m_basicInfo = info;
    reloadOverview();
}
