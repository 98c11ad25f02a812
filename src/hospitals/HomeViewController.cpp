#include "hospitals/HomeViewController.h"

#include "accounts/NewLoginViewController.h"
#include "accounts/NewProtocolViewController.h"
#include "accounts/SignOut.h"
#include "common/AppUtils.h"
#include "common/RequestScope.h"
#include "common/UserDefaultsUtils.h"
#include "hospitals/FunctionTileTable.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/TileOpener.h"
#include "hospitals/models/HospitalList.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UrlOpener.h"
#include "service/KQConditions.h"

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

constexpr int kColumns = 3;

} // namespace

HomeViewController::HomeViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("HomeViewController"));
}

HomeViewController::~HomeViewController() = default;

void HomeViewController::setUpdateCheck(std::function<void()> check)
{
    updateCheck() = std::move(check);
}

QList<SingleHospitalFunc> HomeViewController::moreServiceTiles(const QList<SingleHospitalFunc> &tiles)
{
    return tiles.size() > kMaxCells ? tiles.mid(kMaxCells - 1) : QList<SingleHospitalFunc>();
}

void HomeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    if (updateCheck())
        updateCheck()();
    buildView();
    m_collectionArray.clear();

    // The parameter table first; whatever its outcome, then the condition
    // lists, without which the start stops. The tile table is built only
    // from a parameter-table answer: until then a native tile says "暂无数据".
    api().call<QJsonObject>(QStringLiteral("10010701"), {}, RequestScope::Errors::Silent)
        .busy()
        .complete([this] { loadConditions(); })
        .success([this](const QJsonObject &answer) {
            const QJsonValue list = answer.value(QStringLiteral("list"));
            UserDefaultsUtils::saveValue(list.isArray() ? list : QJsonValue(QJsonArray()), QStringLiteral("HosConfigure"));
            m_dicController = std::make_unique<FunctionTileTable>(FunctionTileTable::Screen::SingleHospitalHome);
        });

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

    // The last tiles show before any answer.
    const QJsonValue stored = UserDefaultsUtils::valueWithKey(QStringLiteral("items"));
    if (stored.isArray())
        m_collectionArray = SingleHospitalFunc::unarchive(stored.toArray());
    reloadCollectionView();
}

void HomeViewController::buildView()
{
    QWidget *root = view();
    Theme::fill(root, Theme::cellColor());
    m_scrollView = new QScrollArea(root);
    m_scrollView->setObjectName(QStringLiteral("ScrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setWidgetResizable(false);
    m_content = new QWidget;
    Theme::fill(m_content, Theme::cellColor());
    m_viewContainBanner = new QWidget(m_content);
    m_viewContainBanner->setObjectName(QStringLiteral("viewContainBanner"));
    m_collectionView = new QWidget(m_content);
    m_collectionView->setObjectName(QStringLiteral("CollectionView"));
    auto *grid = new QGridLayout(m_collectionView);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    m_buttonRow = new QWidget(m_content);
    auto *buttons = new QHBoxLayout(m_buttonRow);
    buttons->setContentsMargins(10, 6, 10, 6);
    buttons->setSpacing(10);
    const struct
    {
        const char *name;
        const char *text;
        void (HomeViewController::*action)();
    } shortcuts[] = {
        {"MyRegistrationBtn", "我的挂号", &HomeViewController::MyRegistrationBtnPress},
        {"MyReportBtn", "我的报告", &HomeViewController::MyReportBtnPress},
        {"MyNumberBtn", "我的叫号", &HomeViewController::MyNumberBtnPress},
    };
    for (const auto &shortcut : shortcuts) {
        auto *button = new QPushButton(QString::fromUtf8(shortcut.text), m_buttonRow);
        button->setObjectName(QLatin1String(shortcut.name));
        button->setMinimumHeight(38);
        button->setStyleSheet(Theme::filledButtonStyle(Theme::themeColor(), 6));
        button->setFont(Theme::systemFont(15));
        connect(button, &QPushButton::clicked, this, shortcut.action);
        buttons->addWidget(button);
        m_buttons << button;
    }
    m_scrollView->setWidget(m_content);
    m_content->show();
    m_scrollView->show();
    layoutContent();
}

QPushButton *HomeViewController::shortcutButton(int tag) const
{
    return m_buttons.value(tag - 1);
}

void HomeViewController::layoutContent()
{
    if (!m_scrollView)
        return;
    const int width = view()->width();
    m_scrollView->setGeometry(view()->rect());
    m_content->resize(width, kContentHeight);
    m_viewContainBanner->setGeometry(0, 0, width, kBannerHeight);
    if (m_cycleBannerView)
        m_cycleBannerView->setGeometry(0, 0, width, kBannerHeight);
    const int gridHeight = (kMaxCells / kColumns) * kCellHeight;
    m_collectionView->setGeometry(0, kBannerHeight, width, gridHeight);
    m_buttonRow->setGeometry(0, kBannerHeight + gridHeight + 10, width, kContentHeight - kBannerHeight - gridHeight - 10);
}

void HomeViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    layoutContent();
}

void HomeViewController::loadConditions()
{
    api().call<QJsonValue>(KQConditions::funcode(), KQConditions::requestArguments(), RequestScope::Errors::Toast)
        .busy()
        .fallbackText(QStringLiteral("加载失败，请稍后重试"))
        .success([this](const QJsonValue &lists) {
            KQConditions::sharedManager().takeConditions(lists);
            loadHospital();
        });
}

void HomeViewController::loadHospital()
{
    api().call<HospitalList>(QStringLiteral("300105"), {{QStringLiteral("page"), QStringLiteral("1")}},
                             RequestScope::Errors::Silent)
        .success([this](const HospitalList &list) {
            // The home serves the first hospital; without a usable one it has nothing to show.
            if (list.hosList.isEmpty() || list.hosList.first().hosId.trimmed().isEmpty())
                return;
            const SingleHospital &first = list.hosList.first();
            UserDefaultsUtils::saveWithDic({{QStringLiteral("selectHosId"), first.hosId},
                                            {QStringLiteral("selectHosName"), first.aliasName}});
            if (!m_refreshRegistered) {
                m_refreshRegistered = true;
                connect(&AppLifecycle::instance(), &AppLifecycle::didBecomeActive, this, &HomeViewController::refresh);
            }
            loadData();
            if (UserDefaultsUtils::valueWithKey(QStringLiteral("UserRealName")).isString())
                loadUserProtocolDateInterface();
        });
}

void HomeViewController::loadData()
{
    api().call<QJsonValue>(QStringLiteral("300106"),
                           {{QStringLiteral("hosId"), UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosId"))},
                            {QStringLiteral("mode"), QStringLiteral("1")}},
                           RequestScope::Errors::Silent)
        .withoutSystemCode()
        .busy()
        .success([this](const QJsonValue &data) {
            const QList<SingleHospitalFunc> tiles = SingleHospitalFunc::listFromAnswer(data);
            const QJsonArray archive = SingleHospitalFunc::archive(tiles);
            const QJsonValue stored = UserDefaultsUtils::valueWithKey(QStringLiteral("items"));
            const bool same = stored.isArray() && QJsonDocument(stored.toArray()).toJson(QJsonDocument::Compact) ==
                                                      QJsonDocument(archive).toJson(QJsonDocument::Compact);
            // Rewritten and shown again only when the list changed.
            if (!same) {
                UserDefaultsUtils::saveValue(archive, QStringLiteral("items"));
                m_collectionArray = tiles;
                reloadCollectionView();
            }
            loadBanners();
        });
}

void HomeViewController::loadBanners()
{
    api().call<QJsonObject>(QStringLiteral("100501"),
                            {{QStringLiteral("hosId"), UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosId"))},
                             {QStringLiteral("mapType"), QStringLiteral("2")}},
                            RequestScope::Errors::Silent)
        .success([this](const QJsonObject &data) {
            QList<SingleAttachment> banners;
            for (const QJsonValue &record : data.value(QStringLiteral("list")).toArray())
                if (const std::optional<SingleAttachment> banner = JsonModelMapper::fromJson<SingleAttachment>(record))
                    banners << *banner;
            m_arrayBanners = banners;
            m_cycleBannerView->reloadData();
        });
}

void HomeViewController::reloadCollectionView()
{
    auto *grid = static_cast<QGridLayout *>(m_collectionView->layout());
    qDeleteAll(m_cells);
    m_cells.clear();
    const int count = numberOfItems(int(m_collectionArray.size()));
    const bool more = m_collectionArray.size() > kMaxCells;
    for (int item = 0; item < count; ++item) {
        auto *cell = new HomeCollectionViewCell(m_collectionView);
        cell->setProperty("item", item);
        cell->setFixedHeight(kCellHeight);
        if (more && item == kMaxCells - 1)
            cell->showMoreServices();
        else
            cell->showTile(m_collectionArray.at(item));
        cell->installEventFilter(this);
        grid->addWidget(cell, item / kColumns, item % kColumns);
        cell->show();
        m_cells << cell;
    }
    // Empty columns keep their width, so a short list keeps the grid's shape.
    for (int column = 0; column < kColumns; ++column)
        grid->setColumnStretch(column, 1);
    grid->setRowStretch(kMaxCells / kColumns, 1);
}

bool HomeViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *cell = qobject_cast<HomeCollectionViewCell *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (cell && m_cells.contains(cell) && cell->rect().contains(mouse->position().toPoint())) {
            collectionViewDidSelectItemAtIndexPath(cell->property("item").toInt());
            return true;
        }
    }
    return BaseViewController::eventFilter(watched, event);
}

void HomeViewController::collectionViewDidSelectItemAtIndexPath(int item)
{
    if (item < 0 || item >= numberOfItems(int(m_collectionArray.size())))
        return;
    const SingleHospitalFunc &tile = m_collectionArray.at(item);
    if (item == kMaxCells - 1 && m_collectionArray.size() > kMaxCells) {
        FunctionTileTable::Action action;
        action.kind = FunctionTileTable::Action::Kind::Open;
        action.className = QStringLiteral("MoreServiceViewController");
        action.properties.insert(QStringLiteral("arrCollectionView"),
                                 QVariant::fromValue(moreServiceTiles(m_collectionArray)));
        // Its statistics label first, as for any tile of the home.
        FunctionTileTable::Action recorded = FunctionTileTable(FunctionTileTable::Screen::SingleHospitalHome)
                                                 .dispatch(tile, true, [](const QString &) { return false; });
        action.statisticsLabel = recorded.statisticsLabel;
        TileOpener::perform(action, this);
        return;
    }
    FunctionTileTable::Action action;
    if (m_dicController) {
        action = m_dicController->dispatch(tile, SignOut::isSignedIn(), &TileOpener::screenExists);
    } else {
        // No table yet: only a web tile can open.
        action = FunctionTileTable(FunctionTileTable::Screen::SingleHospitalHome)
                     .dispatch(tile, SignOut::isSignedIn(), [](const QString &className) {
                         return className == QLatin1String("HomeWebViewController") && TileOpener::screenExists(className);
                     });
    }
    if (action.kind == FunctionTileTable::Action::Kind::SignIn)
        m_clickIndexPath = item;
    TileOpener::perform(action, this, this);
}

void HomeViewController::openShortcut(int tag)
{
    if (!SignOut::isSignedIn()) {
        m_clickBtn = tag;
        NewLoginViewController::presentLogin(this, this);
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
    default:
        action.className = QStringLiteral("SingleHosMyLineNumberViewController");
        action.title = QStringLiteral("我的叫号");
        break;
    }
    TileOpener::perform(action, this);
}

void HomeViewController::MyRegistrationBtnPress()
{
    openShortcut(MyRegistration);
}

void HomeViewController::MyReportBtnPress()
{
    openShortcut(MyReport);
}

void HomeViewController::MyNumberBtnPress()
{
    openShortcut(MyNumber);
}

void HomeViewController::gobtnGarageManage()
{
    FunctionTileTable::Action action;
    action.kind = FunctionTileTable::Action::Kind::Open;
    action.className = QStringLiteral("GarageManageViewController");
    TileOpener::perform(action, this);
}

void HomeViewController::gobtnConRegist()
{
    FunctionTileTable::Action action;
    action.kind = FunctionTileTable::Action::Kind::Open;
    action.className = QStringLiteral("ConsultationRegistViewController");
    TileOpener::perform(action, this);
}

void HomeViewController::loginCompleteThenPushNextViewcontroller()
{
    const int button = m_clickBtn;
    const int item = m_clickIndexPath;
    m_clickBtn = NoButton;
    m_clickIndexPath = -1;
    // A remembered button comes first, even when a tile asked later.
    if (button >= MyRegistration && button <= MyNumber)
        openShortcut(button);
    else if (item >= 0)
        collectionViewDidSelectItemAtIndexPath(item);
}

void HomeViewController::loadUserProtocolDateInterface()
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

void HomeViewController::logout()
{
    SignOut::signOut();
}

void HomeViewController::newProtocolDisagreeThenLogout()
{
    logout();
    NewLoginViewController::presentLogin(this, nullptr);
}

QStringList HomeViewController::imageURLsForCarousel(BannerCarousel *)
{
    QStringList addresses;
    for (const SingleAttachment &banner : m_arrayBanners)
        addresses << banner.attachmentPath;
    return addresses;
}

QPixmap HomeViewController::placeholderImageAtIndex(BannerCarousel *, int)
{
    return QPixmap();
}

void HomeViewController::carouselDidSelectItemAtIndex(BannerCarousel *, int index)
{
    if (index < 0 || index >= m_arrayBanners.size())
        return;
    const QString href = m_arrayBanners.at(index).getHref().trimmed();
    // Only web pages: a link of any other kind opens nothing.
    if (FunctionTileTable::isWebAddress(href))
        UrlOpener::openURL(QUrl(href));
}
