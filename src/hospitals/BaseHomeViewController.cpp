/*
 * Runs the shared start of a home screen and builds its widgets: a scroll area holding the banner
 * carousel, the tile area and a row of three shortcut buttons. Stored tiles show first, then the
 * start asks for the parameter table, the condition lists, and finally startHome, which loads
 * tiles and checks consent. Where the start stands is kept in m_start together with
 * m_parametersIn, m_conditionsIn and m_tilesIn, so goOn, resumeStart and viewWillAppear each pick
 * up at the first step not yet answered. A tap waiting on the start is held in m_afterStart and
 * runs only once the home has started with a tile table. Subclasses supply the tiles' widgets and
 * loadData; this object feeds the carousel from m_arrayBanners and handles its taps.
 */
#include "hospitals/BaseHomeViewController.h"

#include "accounts/models/ConsentStatus.h"
#include "common/AppUtils.h"
#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "core/SignOut.h"
#include "core/UserDefaultsUtils.h"
#include "hospitals/TileOpener.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/LoadArea.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UrlOpener.h"
#include "service/KQConditions.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A function-local static, so every home instance shares one check, set through setUpdateCheck
// before any viewDidLoad calls it.
std::function<void()> &updateCheck()
{
    static std::function<void()> check;
    return check;
}

} // namespace

BaseHomeViewController::BaseHomeViewController(FunctionTileTable::Screen tileScreen, TileTableStart tableStart,
                                               const QColor &background, QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_tileScreen(tileScreen), m_tableStart(tableStart),
      m_background(background)
{ }

BaseHomeViewController::~BaseHomeViewController() = default;

void BaseHomeViewController::setUpdateCheck(std::function<void()> check)
{
    updateCheck() = std::move(check);
}

void BaseHomeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Once per load of the screen, that is once per launch.
    if (updateCheck())
        updateCheck()();
    // Must come first: the carousel goes into m_viewContainBanner, and reloadCollectionView works
    // on the tile area, both of which buildView creates.
    buildView();
    m_collectionArray.clear();
    // With AtOnce, a table exists from the stored parameters before any answer, which is why
    // resumeStart can go on without the parameter call; with WithParameters it stays null until
    // takeParameters.
    if (m_tableStart == TileTableStart::AtOnce)
        m_dicController = std::make_unique<FunctionTileTable>(m_tileScreen, KQConfigure::parameters());

    m_cycleBannerView = new BannerCarousel(m_viewContainBanner);
    m_cycleBannerView->setObjectName(QStringLiteral("cycleBannerView"));
    m_viewContainBanner->layout()->addWidget(m_cycleBannerView);
    // This object answers the carousel's image and tap callbacks from m_arrayBanners, which is
    // still empty here, so the placeholder shows.
    m_cycleBannerView->setDataSource(this);
    m_cycleBannerView->setDelegate(this);
    m_cycleBannerView->setContinuous(true);
    m_cycleBannerView->setAutoPlayInterval(kBannerIntervalMs);
    m_cycleBannerView->reloadData();
    m_cycleBannerView->show();
    navigationItem()->setBackBarButtonItem(AppUtils::navigationBackButtonWithNoTitle());

    // The last tiles show before any answer.
    const QJsonValue stored = UserDefaultsUtils::valueWithKey(QStringLiteral("items"));
    // Anything other than an array under "items", a missing key included, leaves the list empty.
    if (stored.isArray())
        m_collectionArray = SingleHospitalFunc::unarchive(stored.toArray());
    reloadCollectionView();
    // After the stored tiles: the start fills the tile area only without them.
    startLoading();
}

void BaseHomeViewController::startLoading()
{
    // Set before the call so that viewWillAppear and resumeStart see a start already under way and
    // send nothing twice.
    m_start = Start::Starting;
    // The parameter table first; whatever its outcome, then the condition
    // lists, without which the start stops (the user hears why). A table
    // built from parameters waits for their answer: while the start is on
    // its way a native tile says "暂无数据"; once it stopped short, a tap
    // asks again (resumeStart). Sent again by "重新加载", it goes on only to
    // what is not in yet.
    api()
        .call<QJsonObject>(QStringLiteral("10010701"), {}, RequestScope::Errors::Silent)
        .busy()
        .fills(m_tileArea)
        .complete([this] { goOn(); })
        .success([this](const QJsonObject &answer) { takeParameters(answer); });
}

// Runs for every parameter answer; with WithParameters it replaces any table already built, so the
// latest answer wins.
void BaseHomeViewController::takeParameters(const QJsonObject &answer)
{
    m_parametersIn = true;
    KQConfigure::saveAnswer(answer);
    if (m_tableStart == TileTableStart::WithParameters)
        m_dicController = std::make_unique<FunctionTileTable>(m_tileScreen, KQConfigure::parameters());
}

bool BaseHomeViewController::resumeStart(std::function<void()> then)
{
    if (m_start == Start::Starting)
        return false;
    // The old state is kept so that every outcome below can restore it before goOn, which branches
    // on it; a Started standing means the home already ran, so only the tiles and the waiting tap
    // remain.
    const Start standing = std::exchange(m_start, Start::Starting);
    m_afterStart = std::move(then);
    // Example: an AtOnce table, parameters already answered, standing Stopped and conditions in:
    // goOn calls conditionsArrived straight away, with no parameter call.
    if (m_dicController && m_parametersIn) {
        m_start = standing;
        goOn();
        return true;
    }
    // The tap needs the table: without it the start goes no further. A table
    // built at once from the stored parameters stands without the answer.
    api()
        .call<QJsonObject>(QStringLiteral("10010701"), {}, RequestScope::Errors::Silent)
        .busy()
        .fills(m_tileArea)
        .userStarted(startsForATap())
        .unsuccessful([this, standing] {
            // A failed call with no table leaves nothing for a tap to use, so the start goes back
            // to where it stood and the tap is dropped.
            if (!m_dicController) {
                startStopped(standing);
                return;
            }
            m_start = standing;
            goOn();
        })
        .success([this, standing](const QJsonObject &answer) {
            takeParameters(answer);
            m_start = standing;
            goOn();
        });
    return true;
}

// Trace: conditions missing leads to loadConditions; conditions in but not Started leads to
// conditionsArrived again; Started asks only for an unanswered tile list, then startEnded releases
// any waiting tap.
void BaseHomeViewController::goOn()
{
    if (!m_conditionsIn) {
        m_start = Start::Starting;
        loadConditions();
    } else if (m_start != Start::Started) {
        m_start = Start::Starting;
        conditionsArrived();
    } else {
        if (!m_tilesIn)
            loadData();
        startEnded();
    }
}

void BaseHomeViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Each time the home shows again it asks again, quietly, for what the
    // tile area draws as failure (only that: the start goes on to what is not
    // in yet), or for a start that stopped short or was refused its
    // parameter table under tiles, so a home opened without the service comes
    // back with it: parameters, condition lists, tiles and banners. Nothing
    // goes while the start is on its way.
    if (m_start == Start::Starting)
        return;
    // A failure shown by the tile area is sent again through the request layer. Otherwise the
    // empty function passed to resumeStart keeps startsForATap false, so that resumption stays
    // quiet.
    if (m_tileArea->showsFailure())
        api().sendUnansweredAgain();
    else if (!isStarted() || !m_parametersIn)
        resumeStart({});
}

// Restoring standing instead of Stopped lets a resumption that found the home already run stay
// Started.
void BaseHomeViewController::startStopped(Start standing)
{
    m_start = standing;
    m_afterStart = nullptr;
}

void BaseHomeViewController::startEnded()
{
    m_start = Start::Started;
    // The exchange clears m_afterStart before the call, so a tap that starts another resumption
    // keeps the function it stores; without a table the tap is dropped unrun.
    if (const std::function<void()> then = std::exchange(m_afterStart, nullptr); then && isStarted())
        then();
}

QWidget *BaseHomeViewController::loadFailedView() const
{
    return m_tileArea->loadFailedView();
}

QPushButton *BaseHomeViewController::reloadButton() const
{
    return m_tileArea->loadFailedView()->reloadButton();
}

// Inside the fixed 455-high content the banner (142) sits on top, then the tile area, and the
// shortcut row takes the rest through its stretch factor of 1.
void BaseHomeViewController::buildView()
{
    QWidget *root = view();
    Theme::fill(root, m_background);
    m_scrollView = new QScrollArea(root);
    m_scrollView->setObjectName(QStringLiteral("ScrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content is as wide as the screen and keeps its own height.
    m_scrollView->setWidgetResizable(true);
    auto *rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->addWidget(m_scrollView);
    m_content = new QWidget;
    m_content->setFixedHeight(kContentHeight);
    Theme::fill(m_content, m_background);
    m_viewContainBanner = new QWidget(m_content);
    m_viewContainBanner->setObjectName(QStringLiteral("viewContainBanner"));
    m_viewContainBanner->setFixedHeight(kBannerHeight);
    auto *bannerLayout = new QVBoxLayout(m_viewContainBanner);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    m_tileArea = new LoadArea(m_content);
    m_tileArea->setObjectName(QStringLiteral("tileArea"));
    // Content shows whenever there are tiles, stored ones included, so failure or empty text
    // covers only an empty grid.
    m_tileArea->setShowsContent([this] { return !m_collectionArray.isEmpty(); });
    m_tileArea->setEmptyText(QStringLiteral("暂无数据"), [this] { return m_answeredNone; });
    Theme::fill(m_tileArea->loadFailedView(), m_background);
    buildTiles(m_tileArea->contentLayout());

    m_buttonRow = new QWidget(m_content);
    auto *buttons = new QHBoxLayout(m_buttonRow);
    buttons->setContentsMargins(10, 6, 10, 6);
    buttons->setSpacing(10);
    // The order of this table sets the tags: m_buttons indexes 0, 1 and 2 answer shortcutButton
    // tags 1, 2 and 3.
    const struct
    {
        const char *name;
        const char *text;
        void (BaseHomeViewController::*action)();
    } shortcuts[] = {
        {"MyRegistrationBtn", "我的挂号", &BaseHomeViewController::MyRegistrationBtnPress},
        {"MyReportBtn", "我的报告", &BaseHomeViewController::MyReportBtnPress},
        {"MyNumberBtn", "我的叫号", &BaseHomeViewController::MyNumberBtnPress},
    };
    for (const auto &shortcut : shortcuts) {
        auto *button = new QPushButton(QString::fromUtf8(shortcut.text), m_buttonRow);
        button->setObjectName(QLatin1String(shortcut.name));
        button->setMinimumHeight(38);
        Theme::setButtonStyle(button, ButtonStyle::Shortcut, TextStyle::Body);
        connect(button, &QPushButton::clicked, this, shortcut.action);
        buttons->addWidget(button);
        m_buttons << button;
    }

    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_viewContainBanner);
    column->addWidget(m_tileArea);
    column->addWidget(m_buttonRow, 1);

    m_scrollView->setWidget(m_content);
    // Built while the screen is being shown: children added now must be shown too.
    m_content->show();
    m_scrollView->show();
}

QPushButton *BaseHomeViewController::shortcutButton(int tag) const
{
    // QList::value gives nullptr outside the list; NoButton (0) maps to index -1 and so returns
    // nullptr.
    return m_buttons.value(tag - 1);
}

// Unlike the parameter call, a failure here stops the start: startStopped() leaves it Stopped,
// drops any tap, and the user sees a toast.
void BaseHomeViewController::loadConditions()
{
    api()
        .call<QJsonValue>(KQConditions::funcode(), KQConditions::requestArguments(), RequestScope::Errors::Toast)
        .busy()
        .fills(m_tileArea)
        .userStarted(startsForATap())
        .fallbackText(QStringLiteral("加载失败，请稍后重试"))
        .unsuccessful([this] { startStopped(); })
        .success([this](const QJsonValue &lists) {
            // The flag is set before conditionsArrived, so a later goOn skips this call even if
            // the home step goes no further.
            KQConditions::sharedManager().takeConditions(lists);
            m_conditionsIn = true;
            conditionsArrived();
        });
}

void BaseHomeViewController::startHome()
{
    // UniqueConnection keeps a single connection however often startHome runs through resumptions,
    // so refresh runs once per activation.
    connect(&AppLifecycle::instance(), &AppLifecycle::didBecomeActive, this, &BaseHomeViewController::refresh,
            Qt::UniqueConnection);
    loadData();
    // The consent check goes out only for a real-name session.
    if (Session::hasRealName())
        loadUserProtocolDateInterface();
    startEnded();
}

bool BaseHomeViewController::storeTiles(const QList<SingleHospitalFunc> &tiles)
{
    const QJsonArray archive = SingleHospitalFunc::archive(tiles);
    const QJsonValue stored = UserDefaultsUtils::valueWithKey(QStringLiteral("items"));
    // Compares compact JSON text; a missing or non-array stored value counts as different, so the
    // first store always writes and returns true.
    const bool same = stored.isArray()
                      && QJsonDocument(stored.toArray()).toJson(QJsonDocument::Compact)
                             == QJsonDocument(archive).toJson(QJsonDocument::Compact);
    // Rewritten only when the list changed.
    if (!same)
        UserDefaultsUtils::saveValue(archive, QStringLiteral("items"));
    return !same;
}

// The tag is unused here, so every shortcut leads to the same sign-in screen.
void BaseHomeViewController::signInForShortcut(int)
{
    SignInGate::presentSignIn(this);
}

// Example: tag MyReport (2) while signed in opens NewInputViewController titled "我的报告" with
// singleHosOrArea set to 0.
void BaseHomeViewController::openShortcut(int tag)
{
    if (!Session::isSignedIn()) {
        signInForShortcut(tag);
        return;
    }
    FunctionTileTable::Action action;
    action.kind = FunctionTileTable::Action::Kind::Open;
    action.setsTitle = true;
    switch (tag) {
    case MyRegistration:
        action.className = QStringLiteral("SingleHosMyRegistrationViewController");
        action.title = QStringLiteral("我的挂号");
        break;
    case MyReport:
        action.className = QStringLiteral("NewInputViewController");
        action.title = QStringLiteral("我的报告");
        action.properties.insert(QStringLiteral("singleHosOrArea"), 0);
        break;
    // Covers MyNumber and any other tag, NoButton included.
    default:
        action.className = QStringLiteral("SingleHosMyLineNumberViewController");
        action.title = QStringLiteral("我的叫号");
        break;
    }
    TileOpener::perform(action, this);
}

void BaseHomeViewController::MyRegistrationBtnPress()
{
    openShortcut(MyRegistration);
}

void BaseHomeViewController::MyReportBtnPress()
{
    openShortcut(MyReport);
}

void BaseHomeViewController::MyNumberBtnPress()
{
    openShortcut(MyNumber);
}

void BaseHomeViewController::gobtnGarageManage()
{
    FunctionTileTable::Action action;
    action.kind = FunctionTileTable::Action::Kind::Open;
    action.className = QStringLiteral("GarageManageViewController");
    TileOpener::perform(action, this);
}

void BaseHomeViewController::gobtnConRegist()
{
    FunctionTileTable::Action action;
    action.kind = FunctionTileTable::Action::Kind::Open;
    action.className = QStringLiteral("ConsultationRegistViewController");
    TileOpener::perform(action, this);
}

void BaseHomeViewController::loadUserProtocolDateInterface()
{
    api()
        .call<ConsentStatus>(QStringLiteral("100228"), {{QStringLiteral("psnId"), Session::psnId()}},
                             RequestScope::Errors::Alert)
        .keepsScreen(QStringLiteral("the consent check in the background"))
        .success([this](const ConsentStatus &status) {
            m_ifUpdateVersionStr = QString::number(status.ifUpdateVersion);
            // The consent screen gets this object as its NewProtocolViewControllerDelegate, so its
            // answers come back through newProtocolDisagreeThenLogout.
            if (status.mustConsent())
                SignInGate::presentConsent(this, this);
        });
}

void BaseHomeViewController::logout()
{
    SignOut::signOut();
}

void BaseHomeViewController::newProtocolDisagreeThenLogout()
{
    // Signing out comes first, so the sign-in screen opens with no session left.
    logout();
    SignInGate::presentSignIn(this);
}

// The index is ignored: every loading banner shows the same picture as an empty carousel.
QPixmap BaseHomeViewController::placeholderImageAtIndex(BannerCarousel *carousel, int)
{
    return placeholderImageForEmptyCarousel(carousel);
}

QPixmap BaseHomeViewController::placeholderImageForEmptyCarousel(BannerCarousel *)
{
    // std::max keeps the pixmap at least one pixel wide before the view has a width; its height
    // matches the banner container.
    return SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"),
                            QSize(std::max(1, view()->width()), kBannerHeight));
}

QStringList BaseHomeViewController::imageURLsForCarousel(BannerCarousel *)
{
    QStringList addresses;
    for (const SingleAttachment &banner : m_arrayBanners)
        addresses << banner.attachmentPath;
    return addresses;
}

void BaseHomeViewController::carouselDidSelectItemAtIndex(BannerCarousel *, int index)
{
    // A tap index outside m_arrayBanners is ignored rather than read.
    if (index < 0 || index >= m_arrayBanners.size())
        return;
    const QString href = m_arrayBanners.at(index).getHref().trimmed();
    // Only web pages: a link of any other kind opens nothing.
    if (FunctionTileTable::isWebAddress(href))
        UrlOpener::openURL(QUrl(href));
}
