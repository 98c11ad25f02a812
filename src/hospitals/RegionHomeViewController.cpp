/*
 * Region home screen: loads the region's function tiles (300106, no hospital, mode 1) and lays
 * them out as swipeable grid pages with page dots below, then loads the banners (300101).
 * reloadCollectionView rebuilds the whole paging view from m_collectionArray each time and inserts
 * it above the dots that buildTiles placed in the tile column. An event filter on the paging view
 * finds taps: it tells a tap from a swipe by distance, maps the tap to a cell's section and item,
 * and dispatches that tile through the region table to TileOpener. Each appearance clears the
 * chosen hospital.
 */
#include "hospitals/RegionHomeViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/models/HospitalFunction.h"
#include "hospitals/models/SysInfo.h"
#include "hospitals/models/TilePageLayout.h"
#include "hospitals/TileOpener.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/LoadArea.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// A release within 7 pixels (Manhattan distance) of the press counts as a tap; anything farther is
// a swipe.
constexpr int kTapSlop = 8;
constexpr int kPageControlHeight = 20;

} // namespace

RegionHomeViewController::RegionHomeViewController(QWidget *parent)
    : BaseHomeViewController(FunctionTileTable::Screen::RegionHome, TileTableStart::AtOnce, Qt::white, parent)
{ }

RegionHomeViewController::~RegionHomeViewController() = default;

void RegionHomeViewController::buildTiles(QVBoxLayout *column)
{
    m_pageController = new PageControl(m_tileArea);
    m_pageController->setObjectName(QStringLiteral("pageController"));
    m_pageController->setPageIndicatorTintColor(Theme::pageIndicatorColor());
    m_pageController->setCurrentPageIndicatorTintColor(Theme::themeColor());
    m_pageController->setFixedHeight(kPageControlHeight);
    // A single page shows no dots, and the shortcuts stay where they are.
    QSizePolicy keepRoom = m_pageController->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_pageController->setSizePolicy(keepRoom);
    m_pageController->hide();
    // The pages of tiles go above the dots; reloadCollectionView puts them there.
    m_tilesColumn = column;
    column->addWidget(m_pageController);
}

void RegionHomeViewController::viewWillAppear(bool animated)
{
    BaseHomeViewController::viewWillAppear(animated);
    // No hospital stays chosen while the region home is shown.
    ChosenHospital::clear();
}

void RegionHomeViewController::loadData()
{
    api()
        .call<HospitalFunction>(QStringLiteral("300106"),
                                {{QStringLiteral("hosId"), QString()}, {QStringLiteral("mode"), QStringLiteral("1")}},
                                RequestScope::Errors::Silent)
        .busy()
        .fills(m_tileArea)
        .success([this](const HospitalFunction &tiles) {
            // The tiles are stored and shown even when the list is empty; m_answeredNone records
            // that case.
            tilesAnswered();
            m_answeredNone = tiles.list.isEmpty();
            storeTiles(tiles.list);
            m_collectionArray = tiles.list;
            reloadCollectionView();
            // Banners are asked for only after the tiles have been answered.
            loadBanners();
        });
}

void RegionHomeViewController::loadBanners()
{
    // Loaded behind the shown tiles: no busy indicator, nothing said on a failure.
    api()
        .call<std::optional<SysInfo>>(QStringLiteral("300101"), {}, RequestScope::Errors::Silent)
        .keepsScreen(QStringLiteral("the system information behind the shown tiles"))
        .success([this](const std::optional<SysInfo> &info) {
            // An absent system information leaves the division name and the banners as they were.
            if (!info)
                return;
            ChosenHospital::setDivisionName(info->divisionName);
            m_arrayBanners = info->list;
            m_cycleBannerView->reloadData();
        });
}

void RegionHomeViewController::reloadCollectionView()
{
    if (m_collectionView) {
        // Each reload replaces the paging view; the old one is hidden now and deleted later by the
        // event loop.
        m_collectionView->hide();
        m_collectionView->deleteLater();
    }
    // The pages follow whatever tiles there are: the stored ones before any answer too.
    m_twoDiArray = TilePageLayout::pages(m_collectionArray);
    m_pageController->setNumberOfPages(int(m_twoDiArray.size()));
    m_pageController->setHidden(m_twoDiArray.size() < 2);
    m_collectionView = new PagingScrollView(m_tileArea);
    m_collectionView->setObjectName(QStringLiteral("CollectionView"));
    m_collectionView->installEventFilter(this);
    // The view is exactly as tall as the grid's rows of cells.
    m_collectionView->setFixedHeight(TilePageLayout::kRows * kCellHeight);
    m_tilesColumn->insertWidget(0, m_collectionView);

    // Pages are counted from the tile count, while the tiles come from m_twoDiArray; a page beyond
    // that list gets empty cells.
    const int sections = TilePageLayout::pageCount(int(m_collectionArray.size()));
    for (int section = 0; section < sections; ++section) {
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        // Every page gets a full set of cells. Each cell is tagged with its section and item so
        // that taps and cellAt can find it.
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
        // The current dot follows the scroll offset measured against the view's width.
        m_pageController->setCurrentPage(TilePageLayout::currentPage(offset, m_collectionView->width()));
    });
    m_pageController->setCurrentPage(0);
    m_collectionView->show();
}

// Searches every cell of the current paging view for matching tags; returns null before the first
// build or when no cell matches.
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
            // The press point is kept in global coordinates, so scrolling between press and
            // release still counts as movement.
            m_pressPos = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Example: a press at (100, 200) and a release at (103, 204) give 3 + 4 = 7, a tap; a
            // release at (105, 204) gives 9, a swipe.
            if ((mouse->globalPosition().toPoint() - m_pressPos).manhattanLength() < kTapSlop) {
                QWidget *hit =
                    m_collectionView->childAt(m_collectionView->mapFromGlobal(mouse->globalPosition().toPoint()));
                // The hit may be a child inside a cell. Climbing through the parents up to the
                // paging view finds the cell, or nothing.
                while (hit && !qobject_cast<HomeCollectionViewCell *>(hit) && hit != m_collectionView)
                    hit = hit->parentWidget();
                if (auto *cell = qobject_cast<HomeCollectionViewCell *>(hit))
                    collectionViewDidSelectItemAtIndexPath(cell->property("section").toInt(),
                                                           cell->property("item").toInt());
            }
        }
    }
    // Every event is handed on to the base filter.
    return BaseViewController::eventFilter(watched, event);
}

void RegionHomeViewController::collectionViewDidSelectItemAtIndexPath(int section, int item)
{
    // Pages not built yet (stored list before the first answer) hold no tiles.
    if (section < 0 || section >= m_twoDiArray.size() || item < 0 || item >= TilePageLayout::kTilesPerPage)
        return;
    const SingleHospitalFunc tile = m_twoDiArray.at(section).at(item);
    // The region table turns the tile into an action, given the current tap and a check that a
    // screen class exists.
    const FunctionTileTable::Action action =
        m_dicController->dispatch(tile, TileOpener::currentTap(), &TileOpener::screenExists);
    TileOpener::perform(action, this, nullptr);
}
