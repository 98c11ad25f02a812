/*
 * Builds the hospital guide screen: a three-tab strip over a stack of panes (introduction, floors
 * with plan and collapsible table, map), with a registration bar laid over the bottom unless
 * isfromAreaHosGuidance is 1. viewDidLoad builds every widget and then calls loadData; the
 * hospital answer fills the introduction and the map position, and each completion of that request
 * asks for the floors until they have been answered once. Tab taps arrive as tags counted from
 * kGuideFirstTag and switch strip, pane and bar together. The address label becomes tappable
 * through the event filter, and a tap on a loaded plan opens a full-screen view held in m_sv.
 */
#include "hospitals/HospitalGuideViewController.h"

#include "common/RequestScope.h"
#include "common/SelectableButton.h"
#include "common/TabStrip.h"
#include "core/ChosenHospital.h"
#include "hospitals/BaiduMapView.h"
#include "hospitals/FloorNavigationTableViewCell.h"
#include "hospitals/FloorPlanFullScreenView.h"
#include "hospitals/GuideHeadingBar.h"
#include "hospitals/models/HospitalIntroduction.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UrlOpener.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The three tabs are tags 1001, 1002 and 1003; index = tag - 1001.
const int kGuideFirstTag = 1001;

QSize guideScreenSize()
{
    // Without a key window the phone size is used, so banner and plan heights still have a base.
    if (AppWindow *window = AppWindow::keyWindow())
        return window->size();
    return AppWindow::phoneSize();
}

QLabel *guideLabel(QWidget *parent, const char *name, TextStyle style, const QColor &color, bool wraps)
{
    QLabel *label = new PlainLabel(parent);
    label->setObjectName(QLatin1String(name));
    Theme::setTextStyle(label, style, color);
    label->setWordWrap(wraps);
    // Plain text, so service strings containing markup are shown as typed and not rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QScrollArea *guidePane(QWidget *parent, const char *name)
{
    auto *pane = new QScrollArea(parent);
    pane->setObjectName(QLatin1String(name));
    pane->setFrameShape(QFrame::NoFrame);
    // Resizable content follows the pane width; with the horizontal bar off the pane scrolls only
    // vertically.
    pane->setWidgetResizable(true);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Theme::setBoxStyle(pane, Theme::cellColor());
    return pane;
}

} // namespace

HospitalGuideViewController::HospitalGuideViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("HospitalGuideViewController"));
}

HospitalGuideViewController::~HospitalGuideViewController()
{
    // The full-screen plan lives on the window, not on this screen.
    if (m_sv)
        m_sv->deleteLater();
}

void HospitalGuideViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TabStrip::Look look;
    look.sizing = TabStrip::Sizing::ShareWidth;
    look.height = kTabHeight;
    look.background = Theme::cellColor();
    look.title = Theme::themeColor();
    look.chosenTitle = Theme::themeColor();
    look.tabTop = 10;
    look.tabHeight = 25;
    look.markHeight = 5;
    look.rule = Theme::guideRuleColor();
    look.ruleTop = 10;
    look.ruleBottom = 5;
    m_tabs = new TabStrip(look, this);
    m_tabs->setObjectName(QStringLiteral("topStrip"));
    m_tabs->setTabs({QStringLiteral("医院介绍"), QStringLiteral("楼层导航"), QStringLiteral("地图导航")});
    m_tabs->mark()->setObjectName(QStringLiteral("moveView"));
    // Indexes are turned back into tags so tab taps and direct calls share topBtnClick.
    connect(m_tabs, &TabStrip::tabTapped, this, [this](int index) { topBtnClick(kGuideFirstTag + index); });
    layout->addWidget(m_tabs);

    m_panes = new QStackedWidget(this);
    m_leftView = guidePane(m_panes, "leftView");
    m_leftView->setWidget(buildIntroduction());
    m_middleView = guidePane(m_panes, "middleView");
    m_middleView->setWidget(buildFloors());
    m_rightView = new QWidget(m_panes);
    m_rightView->setObjectName(QStringLiteral("rightView"));
    Theme::fill(m_rightView, Theme::cellColor());
    auto *mapLayout = new QVBoxLayout(m_rightView);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    m_baiduMapView = new BaiduMapView(m_rightView);
    mapLayout->addWidget(m_baiduMapView);
    m_panes->addWidget(m_leftView);
    m_panes->addWidget(m_middleView);
    m_panes->addWidget(m_rightView);
    m_panes->setCurrentWidget(m_leftView);
    // The registration bar lies over the bottom of the panes.
    auto *body = new QGridLayout;
    body->addWidget(m_panes, 0, 0);
    layout->addLayout(body, 1);

    // Every label, image view and table that the answers fill is built above this call.
    loadData();
    // Any value but 1, including the default 0, gets the registration bar.
    if (m_isfromAreaHosGuidance != 1) {
        buildRegistrationBar();
        // Same grid cell as the panes, aligned to the bottom, so the bar covers their last
        // kBarHeight pixels; both panes pad their content by kBarHeight so nothing ends under it.
        body->addWidget(m_goRegistratView, 0, 0, Qt::AlignBottom);
    }
}

QWidget *HospitalGuideViewController::buildIntroduction()
{
    const QSize screen = guideScreenSize();
    auto *content = new QWidget;
    Theme::fill(content, Theme::cellColor());
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_bannerView = new RemoteImageView(content);
    m_bannerView->setObjectName(QStringLiteral("bannerView"));
    // Half the screen height: a window 800 high gives a 400-pixel banner.
    m_bannerView->setFixedHeight(screen.height() / 2);
    column->addWidget(m_bannerView);

    auto *text = new QWidget(content);
    auto *lines = new QVBoxLayout(text);
    // Bottom margin 6 + kBarHeight = 56, so the last line of the introduction clears the
    // registration bar.
    lines->setContentsMargins(10, 5, 10, 6 + kBarHeight);
    lines->setSpacing(0);

    auto *nameRow = new QHBoxLayout;
    m_name = guideLabel(text, "name", TextStyle::Body, Theme::themeColor(), true);
    m_level = guideLabel(text, "level", TextStyle::Note, Theme::hospitalLevelColor(), false);
    m_level->setAlignment(Qt::AlignRight | Qt::AlignTop);
    nameRow->addWidget(m_name, 1, Qt::AlignTop);
    nameRow->addWidget(m_level, 0, Qt::AlignTop);
    lines->addLayout(nameRow);
    lines->addSpacing(10);

    m_address = guideLabel(text, "address", TextStyle::Note, Theme::textColor(), true);
    lines->addWidget(m_address);
    lines->addSpacing(5);

    auto *urlRow = new QHBoxLayout;
    urlRow->setSpacing(5);
    auto *urlTitle = guideLabel(text, "urlTitle", TextStyle::Note, Theme::textColor(), false);
    urlTitle->setText(QStringLiteral("网址:"));
    m_url = guideLabel(text, "url", TextStyle::Note, Theme::themeColor(), false);
    m_url->setCursor(Qt::PointingHandCursor);
    // A label takes no clicks itself; eventFilter turns its mouse release into urlLabelTouch.
    m_url->installEventFilter(this);
    urlRow->addWidget(urlTitle);
    urlRow->addWidget(m_url, 1);
    lines->addLayout(urlRow);
    lines->addSpacing(5);

    m_takeAddress = guideLabel(text, "takeAddress", TextStyle::Note, Theme::textColor(), true);
    lines->addWidget(m_takeAddress);
    lines->addSpacing(5);

    auto *telRow = new QHBoxLayout;
    telRow->setSpacing(5);
    auto *telTitle = guideLabel(text, "telTitle", TextStyle::Note, Theme::textColor(), false);
    telTitle->setText(QStringLiteral("联系方式:"));
    m_tel = guideLabel(text, "tel", TextStyle::Note, Theme::themeColor(), false);
    telRow->addWidget(telTitle);
    telRow->addWidget(m_tel, 1);
    lines->addLayout(telRow);
    lines->addSpacing(5);

    // A one-pixel rule between the contact lines and the introduction text.
    auto *rule = new QWidget(text);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    Theme::fill(rule, Theme::guideRuleColor());
    lines->addWidget(rule);
    lines->addSpacing(5);

    m_introduction = guideLabel(text, "introduction", TextStyle::Note, Theme::textColor(), true);
    lines->addWidget(m_introduction);
    lines->addStretch(1);
    column->addWidget(text, 1);
    return content;
}

QWidget *HospitalGuideViewController::buildFloors()
{
    const QSize screen = guideScreenSize();
    auto *content = new QWidget;
    Theme::fill(content, Theme::cellColor());
    auto *column = new QVBoxLayout(content);
    // Bottom padding of kBarHeight keeps the floor table clear of the overlaid bar.
    column->setContentsMargins(0, 0, 0, kBarHeight);
    column->setSpacing(0);

    auto *planArea = new QWidget(content);
    planArea->setObjectName(QStringLiteral("imageView"));
    // Two fifths of the screen height: 800 gives a 320-pixel plan area, heading included.
    planArea->setFixedHeight(screen.height() * 2 / 5);
    auto *planColumn = new QVBoxLayout(planArea);
    planColumn->setContentsMargins(0, 0, 0, 0);
    planColumn->setSpacing(5);
    planColumn->addWidget(new GuideHeadingBar(QStringLiteral("医院平面图"), planArea));
    m_planView = new RemoteImageView(planArea);
    m_planView->setObjectName(QStringLiteral("planView"));
    m_planView->setContentMode(RemoteImageView::ContentMode::AspectFit);
    planColumn->addWidget(m_planView, 1);
    // A transparent button over the plan opens it full screen.
    m_planButton = new QPushButton(m_planView);
    m_planButton->setObjectName(QStringLiteral("planButton"));
    m_planButton->setFlat(true);
    Theme::setButtonStyle(m_planButton, ButtonStyle::Bare);
    connect(m_planButton, &QPushButton::clicked, this, &HospitalGuideViewController::floorImageTap);
    // This layout on the image view stretches the button over the whole image.
    auto *overPlan = new QVBoxLayout(m_planView);
    overPlan->setContentsMargins(0, 0, 0, 0);
    overPlan->addWidget(m_planButton);
    column->addWidget(planArea);

    auto *floorView = new QWidget(content);
    floorView->setObjectName(QStringLiteral("floorView"));
    floorView->setFixedHeight(35);
    auto *floorColumn = new QVBoxLayout(floorView);
    floorColumn->setContentsMargins(0, 0, 0, 0);
    floorColumn->addWidget(new GuideHeadingBar(QStringLiteral("楼层导览"), floorView));
    floorColumn->addStretch(1);
    column->addWidget(floorView);

    m_floorTable = new TableView(content);
    m_floorTable->setObjectName(QStringLiteral("TableView"));
    m_floorTable->setFixedHeight(kFloorTableHeight);
    // Sections collapse, which showFloors uses to start every floor closed.
    m_floorTable->setCollapsible(true);
    // Each row's display text is its layerInfo string; other roles give an empty value.
    m_floorModel = new TableModel<QString>(
        [](const QString &layerInfo, int role) -> QVariant {
            return role == Qt::DisplayRole ? QVariant(layerInfo) : QVariant();
        },
        this);
    // Kept in a member so showFloors can hand it the floor list.
    m_floorCell = new FloorNavigationTableViewCell;
    m_floorTable->setCellDelegate(m_floorCell);
    m_floorTable->setModel(m_floorModel);
    column->addWidget(m_floorTable);
    column->addStretch(1);
    return content;
}

void HospitalGuideViewController::buildRegistrationBar()
{
    m_goRegistratView = new QWidget(this);
    m_goRegistratView->setObjectName(QStringLiteral("goRegistratView"));
    m_goRegistratView->setAutoFillBackground(true);
    Theme::fill(m_goRegistratView, Theme::cellColor());
    auto *shadow = new QGraphicsDropShadowEffect(m_goRegistratView);
    shadow->setColor(Theme::dimColor(51));
    shadow->setOffset(0, -1);
    // With zero blur and an offset of one pixel upward, the shadow draws a thin line along the
    // bar's top edge.
    shadow->setBlurRadius(0);
    m_goRegistratView->setGraphicsEffect(shadow);
    auto *layout = new QVBoxLayout(m_goRegistratView);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(QStringLiteral("  挂号"), m_goRegistratView);
    button->setObjectName(QStringLiteral("goRegistratButton"));
    button->setIcon(SvgImage::icon(QStringLiteral(":/images/HospitalIntroduceGoRegistrat.svg"), QSize(22, 22)));
    button->setIconSize(QSize(22, 22));
    Theme::setButtonStyle(button, ButtonStyle::Toolbar, TextStyle::Body);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &HospitalGuideViewController::goRegistratBtnPress);
    m_goRegistratView->setFixedHeight(kBarHeight);
    // Raised so it is drawn above the panes sharing its grid cell.
    m_goRegistratView->raise();
}

bool HospitalGuideViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on release, and returning true stops the label from handling the event further.
    if (watched == m_url && event->type() == QEvent::MouseButtonRelease) {
        urlLabelTouch();
        return true;
    }
    return BaseViewController::eventFilter(watched, event);
}

void HospitalGuideViewController::loadData()
{
    api()
        .call<HospitalInformation>(
            QStringLiteral("100501"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("mapType"), QStringLiteral("1")}},
            RequestScope::Errors::Silent)
        .busy()
        // The floors follow the hospital, once: the hospital sent again by
        // "重新加载" asks no more for floors that were answered.
        .complete([this] {
            if (!m_floorsIn)
                loadFloorData();
        })
        .success([this](const HospitalInformation &information) { showIntroduction(information); });
}

void HospitalGuideViewController::loadFloorData()
{
    api()
        .call<HospitalFloors>(QStringLiteral("100502"), {{QStringLiteral("hosId"), ChosenHospital::hosId()}},
                              RequestScope::Errors::Silent)
        .withoutSystemCode()
        .success([this](const HospitalFloors &floors) {
            // Set only on success, so a failed floors request is asked again after the next
            // completion of the hospital request.
            m_floorsIn = true;
            showFloors(floors);
        });
}

void HospitalGuideViewController::showIntroduction(const HospitalInformation &information)
{
    const HospitalIntroduction intro(information);
    // The map receives the position as text, exactly as ServiceValue gave it.
    m_baiduMapView->setLngStr(intro.longitude(), intro.latitude());
    m_bannerView->setImageWithURL(intro.photoAddress());
    m_name->setText(intro.name());
    m_level->setText(intro.levelText());
    m_address->setText(intro.addressText());
    m_url->setText(intro.webAddress());
    m_takeAddress->setText(intro.takeAddressText());
    m_tel->setText(intro.phone());
    m_introduction->setText(intro.introductionText());
}

void HospitalGuideViewController::showFloors(const HospitalFloors &floors)
{
    // Kept for floorGuide(); the plan and table below are filled from this copy.
    m_floorGuide = FloorGuide::fromFloors(floors);
    // An empty plan address leaves the plan view unloaded, so floorImageTap does nothing.
    if (!m_floorGuide.planAddress().isEmpty())
        m_planView->setImageWithURL(m_floorGuide.planAddress());
    QList<TableModel<QString>::Section> sections;
    for (const FloorGuide::Floor &floor : m_floorGuide.floors())
        sections.append({floor.title, {floor.layerInfo}, QString()});
    m_floorCell->setFloors(m_floorGuide.floors());
    m_floorModel->setSections(sections);
    // Every floor starts closed; a tap on its header opens it.
    for (int i = 0; i < sections.size(); ++i)
        m_floorModel->setCollapsed(i, true);
}

QPushButton *HospitalGuideViewController::tabButton(int tag) const
{
    // Converts the tag back to a strip index; null before viewDidLoad has built the strip.
    return m_tabs ? m_tabs->button(tag - kGuideFirstTag) : nullptr;
}

QWidget *HospitalGuideViewController::moveView() const
{
    return m_tabs ? m_tabs->mark() : nullptr;
}

QWidget *HospitalGuideViewController::shownPane() const
{
    return m_panes ? m_panes->currentWidget() : nullptr;
}

QLabel *HospitalGuideViewController::label(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

void HospitalGuideViewController::topBtnClick(int tag)
{
    const int index = tag - kGuideFirstTag;
    // Tags outside 1001 to 1003 are ignored.
    if (index < 0 || index > 2)
        return;
    if (index == 2 && !m_baiduMapView->locationServicesEnabled()) {
        // The map opens all the same; routes need the position.
        alert(QStringLiteral("请确认是否已经开启定位服务"));
    }
    // Strip and panes use the same index, so tab 2 shows rightView, the map.
    m_tabs->setCurrentIndex(index, true);
    m_panes->setCurrentIndex(index);
    // The bar is hidden on the map tab and shown on the other two.
    if (m_goRegistratView)
        m_goRegistratView->setVisible(index != 2);
}

void HospitalGuideViewController::goRegistratBtnPress()
{
    pushScreen(QStringLiteral("RegistrationNoteViewController"));
}

void HospitalGuideViewController::urlLabelTouch()
{
    // The label text is trimmed first; an empty result, as before the answer arrives, opens
    // nothing.
    const QUrl address = WebAddress::fromServiceText(m_url->text().trimmed());
    if (address.isEmpty())
        return;
    UrlOpener::openURL(address);
}

void HospitalGuideViewController::floorImageTap()
{
    // Nothing opens without a loaded image or while a full-screen plan is still open; m_sv clears
    // itself when that view is destroyed.
    if (!m_planView->hasLoadedImage() || m_sv)
        return;
    // Created without a parent here; the destructor schedules its deletion if it is still open.
    m_sv = new FloorPlanFullScreenView(m_planView->image());
}
