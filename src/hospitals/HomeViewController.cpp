/*
 * The single-hospital home. Its start asks service 300105 for the first listed hospital and makes
 * it the chosen one. loadData then asks 300106 for that hospital's tiles and, after a tile answer,
 * 100501 for banners. Tiles fill a grid of at most kMaxCells cells; when there are more tiles, the
 * last cell becomes "更多服务" and opens the rest. A tap becomes an action from the tile table that
 * TileOpener carries out. A tap or shortcut that needs sign-in is remembered in m_clickIndexPath
 * or m_clickBtn and replayed once sign-in completes.
 */
#include "hospitals/HomeViewController.h"

#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/ChosenHospital.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/models/HospitalFunction.h"
#include "hospitals/models/HospitalInformation.h"
#include "hospitals/models/FirstHospital.h"
#include "hospitals/TileGrid.h"
#include "hospitals/TileOpener.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/LoadArea.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QVBoxLayout>

HomeViewController::HomeViewController(QWidget *parent)
    : BaseHomeViewController(FunctionTileTable::Screen::SingleHospitalHome, TileTableStart::WithParameters,
                             Theme::cellColor(), parent)
{
    setObjectName(QStringLiteral("HomeViewController"));
}

HomeViewController::~HomeViewController() = default;

QList<SingleHospitalFunc> HomeViewController::moreServiceTiles(const QList<SingleHospitalFunc> &tiles)
{
    // The more-services screen gets every tile from the last visible cell on, because that cell
    // shows "更多服务" in place of its own tile; with 9 cells and 12 tiles that is items 8 to 11. With
    // kMaxCells tiles or fewer, the list is empty.
    return tiles.size() > kMaxCells ? tiles.mid(kMaxCells - 1) : QList<SingleHospitalFunc>();
}

void HomeViewController::buildTiles(QVBoxLayout *column)
{
    m_collectionView = new QWidget(m_tileArea);
    m_collectionView->setObjectName(QStringLiteral("CollectionView"));
    auto *grid = new QGridLayout(m_collectionView);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // TileGrid places the cells in the grid and reports taps by item index.
    m_tiles = new TileGrid(grid, m_collectionView, [this](int item) { collectionViewDidSelectItemAtIndexPath(item); });
    // The grid's height is fixed to its full number of rows, whether or not every cell is filled.
    m_collectionView->setFixedHeight((kMaxCells / TileGrid::kColumns) * kCellHeight);
    column->addWidget(m_collectionView);
    column->addSpacing(10);
}

void HomeViewController::conditionsArrived()
{
    // docs: begin service-call
    api()
        .call<FirstHospital>(QStringLiteral("300105"), {{QStringLiteral("page"), QStringLiteral("1")}},
                             RequestScope::Errors::Silent)
        .fills(m_tileArea)
        .userStarted(startsForATap())
        .unsuccessful([this] { startStopped(); })
        .success([this](const FirstHospital &first) {
            // The home serves the first hospital; with none listed it has nothing to show.
            m_answeredNone = !first.hospital;
            // Without a hospital the start stops short, as after a failed call, so a later tap can
            // resume it.
            if (!first.hospital) {
                startStopped();
                return;
            }
            // ChosenHospital is set first; loadData and loadBanners both read its hosId.
            ChosenHospital::choose(first.hospital->hosId, first.hospital->aliasName);
            startHome();
        });
    // docs: end service-call
}

void HomeViewController::loadData()
{
    api()
        .call<HospitalFunction>(
            QStringLiteral("300106"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("mode"), QStringLiteral("1")}},
            RequestScope::Errors::Silent)
        .withoutSystemCode()
        .busy()
        .fills(m_tileArea)
        .success([this](const HospitalFunction &tiles) {
            tilesAnswered();
            // m_answeredNone records an empty list whether or not the list changed.
            m_answeredNone = tiles.list.isEmpty();
            // Shown again only when the list changed.
            if (storeTiles(tiles.list)) {
                m_collectionArray = tiles.list;
                reloadCollectionView();
            }
            // Banners are asked only after a successful tile answer, so a failed tile call leaves
            // the banners as they were.
            loadBanners();
        });
}

void HomeViewController::loadBanners()
{
    api()
        .call<HospitalInformation>(
            QStringLiteral("100501"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("mapType"), QStringLiteral("2")}},
            RequestScope::Errors::Silent)
        .keepsScreen(QStringLiteral("the hospital's name and address beside the tiles"))
        .success([this](const HospitalInformation &information) {
            m_arrayBanners = information.list;
            m_cycleBannerView->reloadData();
        });
}

void HomeViewController::reloadCollectionView()
{
    // With more than kMaxCells tiles, the last cell shows "更多服务" in place of tile kMaxCells − 1.
    const bool more = m_collectionArray.size() > kMaxCells;
    m_tiles->reload(numberOfItems(int(m_collectionArray.size())), kCellHeight,
                    [this, more](HomeCollectionViewCell *cell, int item) {
                        if (more && item == kMaxCells - 1)
                            cell->showMoreServices();
                        else
                            cell->showTile(m_collectionArray.at(item));
                    });
    // Stretches the row just past the last grid row, so the cells stay at the top when fewer rows
    // are filled.
    static_cast<QGridLayout *>(m_collectionView->layout())->setRowStretch(kMaxCells / TileGrid::kColumns, 1);
}

void HomeViewController::collectionViewDidSelectItemAtIndexPath(int item)
{
    // Items outside the cells shown are ignored.
    if (item < 0 || item >= numberOfItems(int(m_collectionArray.size())))
        return;
    const SingleHospitalFunc &tile = m_collectionArray.at(item);
    const FunctionTileTable::Tap tap = TileOpener::currentTap();
    // The more-services cell opens its screen with the overflow tiles, ahead of the start check
    // and any sign-in.
    if (item == kMaxCells - 1 && m_collectionArray.size() > kMaxCells) {
        FunctionTileTable::Action action;
        action.kind = FunctionTileTable::Action::Kind::Open;
        action.className = QStringLiteral("MoreServiceViewController");
        action.properties.insert(QStringLiteral("arrCollectionView"),
                                 QVariant::fromValue(moreServiceTiles(m_collectionArray)));
        // Its statistics label first, as for any tile of the home.
        FunctionTileTable::Action recorded =
            FunctionTileTable(FunctionTileTable::Screen::SingleHospitalHome, tap.parameters)
                .dispatch(tile, tap, [](const QString &) { return false; });
        // The label comes from dispatching the tile under this cell with no screen allowed, so
        // only its statistics label is used.
        action.statisticsLabel = recorded.statisticsLabel;
        TileOpener::perform(action, this);
        return;
    }
    // The table and the chosen hospital come from the start: a tap after it
    // stopped short asks for them again and goes on once they are in.
    if (!isStarted() && resumeStart([this, item] { collectionViewDidSelectItemAtIndexPath(item); }))
        return;
    FunctionTileTable::Action action;
    // Once the table is built, its own dispatch decides, using the screens TileOpener knows.
    if (m_dicController) {
        action = m_dicController->dispatch(tile, tap, &TileOpener::screenExists);
    } else {
        // No table yet: only a web tile can open.
        action =
            FunctionTileTable(FunctionTileTable::Screen::SingleHospitalHome, tap.parameters)
                .dispatch(tile, tap, [](const QString &className) {
                    // Only HomeWebViewController passes, and only when TileOpener has that screen.
                    return className == QLatin1String("HomeWebViewController") && TileOpener::screenExists(className);
                });
    }
    // A sign-in action remembers the item so that loginCompleteThenPushNextViewcontroller can
    // replay the tap.
    if (action.kind == FunctionTileTable::Action::Kind::SignIn)
        m_clickIndexPath = item;
    TileOpener::perform(action, this, this);
}

void HomeViewController::signInForShortcut(int tag)
{
    // The shortcut is remembered before the sign-in screen opens, so it can be replayed
    // afterwards.
    m_clickBtn = tag;
    SignInGate::presentSignIn(this, this);
}

void HomeViewController::loginCompleteThenPushNextViewcontroller()
{
    // Both remembered targets are read and cleared first, so a replay that asks for sign-in again
    // starts from a clean state.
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

QList<HomeCollectionViewCell *> HomeViewController::cells() const
{
    // Empty until buildTiles has created the grid.
    return m_tiles ? m_tiles->cells() : QList<HomeCollectionViewCell *>();
}
