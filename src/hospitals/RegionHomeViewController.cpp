#include "hospitals/RegionHomeViewController.h"

#include "accounts/NewLoginViewController.h"
#include "accounts/NewProtocolViewController.h"
#include "accounts/SignOut.h"
#include "common/AppUtils.h"
#include "common/UserDefaultsUtils.h"
#include "hospitals/FunctionTileTable.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/TileOpener.h"
#include "hospitals/models/SysInfo.h"
#include "hospitals/models/TilePageLayout.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/UrlOpener.h"
#include "common/RequestScope.h"
#include "service/KQConditions.h"
#include "service/KQConfigure.h"
#include "platform/ui/Theme.h"
#include "platform/json/IntegerValue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

namespace {

std::function<void()> &updateCheck()
{
    static std::function<void()> check;
    return check;
}

constexpr int kTapSlop = 8;
constexpr int kPageControlHeight = 20;

} // namespace

RegionHomeViewController::RegionHomeViewController(QWidget *parent) : BaseViewController(parent) {}

RegionHomeViewController::~RegionHomeViewController() = default;

void RegionHomeViewController::setUpdateCheck(std::function<void()> check)
{
    updateCheck() = std::move(check);
}

void RegionHomeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Once per load of the screen, that is once per launch.
    if (updateCheck())
        updateCheck()();

    buildView();
    m_collectionArray.clear();

    // The hospital configuration first; whatever its outcome, then the
    // condition lists, without which the start stops (the user hears why).
    api().call<QJsonObject>(QStringLiteral("10010701"), {}, RequestScope::Errors::Silent)
        .busy()
        .complete([this] { loadConditions(); })
        .success([](const QJsonObject &answer) {
            const QJsonValue list = answer.value(QStringLiteral("list"));
            UserDefaultsUtils::saveValue(list.isArray() ? list : QJsonValue(QJsonArray()), QStringLiteral("HosConfigure"));
        });

    m_dicController = std::make_unique<FunctionTileTable>(FunctionTileTable::Screen::RegionHome);

    m_cycleBannerView = new BannerCarousel(m_viewContainBanner);
    m_cycleBannerView->setObjectName(QStringLiteral("cycleBannerView"));
    m_cycleBannerView->setGeometry(0, 0, m_viewContainBanner->width(), kBannerHeight);
    m_cycleBannerView->setDataSource(this);
    m_cycleBannerView->setDelegate(this);
    m_cycleBannerView->setContinuous(true);
    m_cycleBannerView->setAutoPlayInterval(kBannerIntervalMs);
    m_cycleBannerView->reloadData();
    m_cycleBannerView->show();

    navigationItem()->setBackBarButtonItem(AppUtils::navigationBackButtonWithNoTitle());

    const QJsonValue stored = UserDefaultsUtils::valueWithKey(QStringLiteral("items"));
    if (stored.isArray())
        m_collectionArray = SingleHospitalFunc::unarchive(stored.toArray());
    // Until the first tile answer the grid shows empty pages for the stored list.
    reloadCollectionView();
}

void RegionHomeViewController::buildView()
{
    QWidget *root = view();
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, Qt::white);
    root->setPalette(palette);

    m_scrollView = new QScrollArea(root);
    m_scrollView->setObjectName(QStringLiteral("ScrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setAutoFillBackground(true);
    m_content->setPalette(palette);

    m_viewContainBanner = new QWidget(m_content);
    m_viewContainBanner->setObjectName(QStringLiteral("viewContainBanner"));
    m_pageController = new PageControl(m_content);
    m_pageController->setObjectName(QStringLiteral("pageController"));
    m_pageController->setPageIndicatorTintColor(Theme::pageIndicatorColor());
    m_pageController->setCurrentPageIndicatorTintColor(Theme::themeColor());
    m_pageController->hide();

    m_buttonRow = new QWidget(m_content);
    auto *buttons = new QHBoxLayout(m_buttonRow);
    buttons->setContentsMargins(10, 6, 10, 6);
    buttons->setSpacing(10);
    const struct
    {
        const char *name;
        const char *text;
        void (RegionHomeViewController::*action)();
    } shortcuts[] = {
        {"MyRegistrationBtn", "我的挂号", &RegionHomeViewController::MyRegistrationBtnPress},
        {"MyReportBtn", "我的报告", &RegionHomeViewController::MyReportBtnPress},
        {"MyNumberBtn", "我的叫号", &RegionHomeViewController::MyNumberBtnPress},
    };
    for (const auto &shortcut : shortcuts) {
        auto *button = new QPushButton(QString::fromUtf8(shortcut.text), m_buttonRow);
        button->setObjectName(QLatin1String(shortcut.name));
        button->setMinimumHeight(38);
        button->setStyleSheet(Theme::filledButtonStyle(Theme::themeColor(), 6));
        button->setFont(Theme::systemFont(15));
        connect(button, &QPushButton::clicked, this, shortcut.action);
        buttons->addWidget(button);
    }
    m_scrollView->setWidget(m_content);
    // Built while the screen is being shown: children added now must be shown too.
    m_content->show();
    m_scrollView->show();
    layoutContent();
}

void RegionHomeViewController::layoutContent()
{
    if (!m_scrollView)
        return;
    const int width = view()->width();
    m_scrollView->setGeometry(view()->rect());
    m_content->resize(width, kContentHeight);
    m_viewContainBanner->setGeometry(0, 0, width, kBannerHeight);
    if (m_cycleBannerView)
        m_cycleBannerView->setGeometry(0, 0, width, kBannerHeight);
    const int gridHeight = TilePageLayout::kRows * kCellHeight;
    if (m_collectionView)
        m_collectionView->setGeometry(0, kBannerHeight, width, gridHeight);
    m_pageController->setGeometry(0, kBannerHeight + gridHeight, width, kPageControlHeight);
    m_buttonRow->setGeometry(0, kBannerHeight + gridHeight + kPageControlHeight, width,
                             kContentHeight - kBannerHeight - gridHeight - kPageControlHeight);
}

void RegionHomeViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    layoutContent();
}

void RegionHomeViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // No hospital stays chosen while the region home is shown.
    UserDefaultsUtils::removeValueWithArray({QStringLiteral("selectHosId"), QStringLiteral("selectHosName")});
}

void RegionHomeViewController::loadConditions()
{
    api().call<QJsonValue>(KQConditions::funcode(), KQConditions::requestArguments(), RequestScope::Errors::Toast)
        .busy()
        .fallbackText(QStringLiteral("加载失败，请稍后重试"))
        .success([this](const QJsonValue &lists) {
            KQConditions::sharedManager().takeConditions(lists);
            conditionsArrived();
        });
}

void RegionHomeViewController::conditionsArrived()
{
    if (!m_refreshRegistered) {
        m_refreshRegistered = true;
        connect(&AppLifecycle::instance(), &AppLifecycle::didBecomeActive, this, &RegionHomeViewController::refresh);
    }
    loadData();
    if (UserDefaultsUtils::valueWithKey(QStringLiteral("UserRealName")).isString())
        loadUserProtocolDateInterface();
}

void RegionHomeViewController::loadData()
{
    api().call<QJsonValue>(QStringLiteral("300106"),
                         {{QStringLiteral("hosId"), QString()}, {QStringLiteral("mode"), QStringLiteral("1")}},
                         RequestScope::Errors::Silent)
        .busy()
        .success([this](const QJsonValue &data) {
            const QList<SingleHospitalFunc> tiles = SingleHospitalFunc::listFromAnswer(data);
            const QJsonArray archive = SingleHospitalFunc::archive(tiles);
            const QJsonValue stored = UserDefaultsUtils::valueWithKey(QStringLiteral("items"));
            const QByteArray printed = QJsonDocument(archive).toJson(QJsonDocument::Compact);
            const bool same = stored.isArray() && QJsonDocument(stored.toArray()).toJson(QJsonDocument::Compact) == printed;
            // Rewritten only when the list changed.
            if (!same)
                UserDefaultsUtils::saveValue(archive, QStringLiteral("items"));
            m_collectionArray = tiles;
            m_twoDiArray = TilePageLayout::pages(m_collectionArray);
            m_pageController->setNumberOfPages(int(m_twoDiArray.size()));
            m_pageController->setHidden(m_twoDiArray.size() < 2);
            reloadCollectionView();
            loadBanners();
        });
}

void RegionHomeViewController::loadBanners()
{
    // Loaded behind the shown tiles: no busy indicator, nothing said on a failure.
    api().call<std::optional<SysInfo>>(QStringLiteral("300101"), {}, RequestScope::Errors::Silent)
        .success([this](const std::optional<SysInfo> &info) {
            if (!info)
                return;
            if (info->divisionName.isNull())
                UserDefaultsUtils::removeValueWithKey(QStringLiteral("divisionName"));
            else
                UserDefaultsUtils::saveValue(info->divisionName, QStringLiteral("divisionName"));
            m_arrayBanners = info->list;
            m_cycleBannerView->reloadData();
        });
}

void RegionHomeViewController::reloadCollectionView()
{
    if (m_collectionView)
        m_collectionView->deleteLater();
    m_collectionView = new PagingScrollView(m_content);
    m_collectionView->setObjectName(QStringLiteral("CollectionView"));
    m_collectionView->installEventFilter(this);
    layoutContent();

    const int sections = TilePageLayout::pageCount(int(m_collectionArray.size()));
    for (int section = 0; section < sections; ++section) {
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        for (int item = 0; item < TilePageLayout::kTilesPerPage; ++item) {
            auto *cell = new HomeCollectionViewCell(page);
            cell->setProperty("section", section);
            cell->setProperty("item", item);
            cell->setFixedHeight(kCellHeight);
            if (section < m_twoDiArray.size())
                cell->showTile(m_twoDiArray.at(section).at(item));
            // The grid fills each page column by column.
            grid->addWidget(cell, TilePageLayout::rowOfSlot(item), TilePageLayout::columnOfSlot(item));
        }
        m_collectionView->addPage(page);
    }
    connect(m_collectionView, &PagingScrollView::didScroll, this, [this](int offset) {
        m_pageController->setCurrentPage(TilePageLayout::currentPage(offset, m_collectionView->width()));
    });
    m_pageController->setCurrentPage(0);
    m_collectionView->show();
}

HomeCollectionViewCell *RegionHomeViewController::cellAt(int section, int item) const
{
    if (!m_collectionView)
        return nullptr;
    const QList<HomeCollectionViewCell *> cells = m_collectionView->findChildren<HomeCollectionViewCell *>();
    for (HomeCollectionViewCell *cell : cells)
        if (cell->property("section").toInt() == section && cell->property("item").toInt() == item)
            return cell;
    return nullptr;
}

bool RegionHomeViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_collectionView) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressPos = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if ((mouse->globalPosition().toPoint() - m_pressPos).manhattanLength() < kTapSlop) {
                QWidget *hit = m_collectionView->childAt(m_collectionView->mapFromGlobal(mouse->globalPosition().toPoint()));
                while (hit && !qobject_cast<HomeCollectionViewCell *>(hit) && hit != m_collectionView)
                    hit = hit->parentWidget();
                if (auto *cell = qobject_cast<HomeCollectionViewCell *>(hit))
                    collectionViewDidSelectItemAtIndexPath(cell->property("section").toInt(),
                                                           cell->property("item").toInt());
            }
        }
    }
    return BaseViewController::eventFilter(watched, event);
}

void RegionHomeViewController::collectionViewDidSelectItemAtIndexPath(int section, int item)
{
    // Pages not built yet (stored list before the first answer) hold no tiles.
    if (section < 0 || section >= m_twoDiArray.size() || item < 0 || item >= TilePageLayout::kTilesPerPage)
        return;
    const SingleHospitalFunc tile = m_twoDiArray.at(section).at(item);
    const FunctionTileTable::Action action =
        m_dicController->dispatch(tile, SignOut::isSignedIn(), &TileOpener::screenExists);
    TileOpener::perform(action, this, nullptr);
}

void RegionHomeViewController::openShortcut(const QString &className, const QString &title, int singleHosOrArea)
{
    if (!SignOut::isSignedIn()) {
        NewLoginViewController::presentLogin(this, nullptr);
        return;
    }
    FunctionTileTable::Action action;
    action.kind = FunctionTileTable::Action::Kind::Open;
    action.className = className;
    action.setsTitle = !title.isNull();
    action.title = title;
    if (singleHosOrArea >= 0)
        action.properties.insert(QStringLiteral("singleHosOrArea"), singleHosOrArea);
    TileOpener::perform(action, this);
}

void RegionHomeViewController::MyRegistrationBtnPress()
{
    openShortcut(QStringLiteral("SingleHosMyRegistrationViewController"), QStringLiteral("我的挂号"));
}

void RegionHomeViewController::MyReportBtnPress()
{
    openShortcut(QStringLiteral("NewInputViewController"), QStringLiteral("我的报告"), 0);
}

void RegionHomeViewController::MyNumberBtnPress()
{
    openShortcut(QStringLiteral("SingleHosMyLineNumberViewController"), QStringLiteral("我的叫号"));
}

void RegionHomeViewController::gobtnGarageManage()
{
    FunctionTileTable::Action action;
    action.kind = FunctionTileTable::Action::Kind::Open;
    action.className = QStringLiteral("GarageManageViewController");
    TileOpener::perform(action, this);
}

void RegionHomeViewController::gobtnConRegist()
{
    FunctionTileTable::Action action;
    action.kind = FunctionTileTable::Action::Kind::Open;
    action.className = QStringLiteral("ConsultationRegistViewController");
    TileOpener::perform(action, this);
}

void RegionHomeViewController::loadUserProtocolDateInterface()
{
    api().call<QJsonObject>(QStringLiteral("100228"),
                            {{QStringLiteral("psnId"), UserDefaultsUtils::valueWithKey(QStringLiteral("psnId"))}},
                            RequestScope::Errors::Alert)
        .success([this](const QJsonObject &answer) {
            const QJsonValue value = answer.value(QStringLiteral("ifUpdateVersion"));
            if (value.isString())
                m_ifUpdateVersionStr = value.toString();
            else if (value.isDouble())
                m_ifUpdateVersionStr = QString::number(value.toInteger());
            else
                m_ifUpdateVersionStr = QStringLiteral("0");
            if (IntegerValue::of(m_ifUpdateVersionStr) == 0)
                NewProtocolViewController::presentConsent(this, this);
        });
}

void RegionHomeViewController::logout()
{
    SignOut::signOut();
}

void RegionHomeViewController::newProtocolDisagreeThenLogout()
{
    logout();
    NewLoginViewController::presentLogin(this, nullptr);
}

QStringList RegionHomeViewController::imageURLsForCarousel(BannerCarousel *)
{
    QStringList addresses;
    for (const SingleAttachment &banner : m_arrayBanners)
        addresses << banner.attachmentPath;
    return addresses;
}

QPixmap RegionHomeViewController::placeholderImageAtIndex(BannerCarousel *carousel, int)
{
    return placeholderImageForEmptyCarousel(carousel);
}

QPixmap RegionHomeViewController::placeholderImageForEmptyCarousel(BannerCarousel *)
{
    return SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"),
                            QSize(std::max(1, view()->width()), kBannerHeight));
}

void RegionHomeViewController::carouselDidSelectItemAtIndex(BannerCarousel *, int index)
{
    if (index < 0 || index >= m_arrayBanners.size())
        return;
    const QString href = m_arrayBanners.at(index).getHref().trimmed();
    // Only web pages: a link of any other kind opens nothing.
    if (FunctionTileTable::isWebAddress(href))
        UrlOpener::openURL(QUrl(href));
}
