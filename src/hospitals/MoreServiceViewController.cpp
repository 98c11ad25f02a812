/*
 * Lays out the "更多服务" tiles in a scrolling grid built once in viewDidLoad from
 * m_arrCollectionView. Each tap is sent to a FunctionTileTable made for the chosen hospital's
 * parameters, and TileOpener carries out the resulting action. A tap whose action asks for sign-in
 * stores its index, so loginCompleteThenPushNextViewcontroller can dispatch the same tile again
 * afterwards.
 */
#include "hospitals/MoreServiceViewController.h"

#include "common/AppUtils.h"
#include "core/KQConfigure.h"
#include "hospitals/models/FunctionTileTable.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/TileGrid.h"
#include "hospitals/TileOpener.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QVBoxLayout>

MoreServiceViewController::MoreServiceViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("MoreServiceViewController"));
}

MoreServiceViewController::~MoreServiceViewController() = default;

void MoreServiceViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setBackBarButtonItem(AppUtils::navigationBackButtonWithNoTitle());
    setTitle(QStringLiteral("更多服务"));
    // Parameters are read now, for the chosen hospital.
    m_dicController =
        std::make_unique<FunctionTileTable>(FunctionTileTable::Screen::MoreServices, KQConfigure::parameters());
    Theme::fill(this, Theme::cellColor());

    QWidget *content = ScrollContent::fill(this);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_tiles = new TileGrid(grid, content, [this](int item) { collectionViewDidSelectItemAtIndexPath(item); });
    // The grid is filled from the tiles set before loading; the tile count and cell height fix the
    // layout, and each cell shows the tile at its index.
    m_tiles->reload(int(m_arrCollectionView.size()), kCellHeight,
                    [this](HomeCollectionViewCell *cell, int item) { cell->showTile(m_arrCollectionView.at(item)); });
    outer->addLayout(grid);
    outer->addStretch(1);
}

QList<HomeCollectionViewCell *> MoreServiceViewController::cells() const
{
    return m_tiles ? m_tiles->cells() : QList<HomeCollectionViewCell *>();
}

void MoreServiceViewController::collectionViewDidSelectItemAtIndexPath(int item)
{
    // Also rejects -1, which the replay below passes when no tap is waiting.
    if (item < 0 || item >= m_arrCollectionView.size() || !m_dicController)
        return;
    const FunctionTileTable::Action action =
        m_dicController->dispatch(m_arrCollectionView.at(item), TileOpener::currentTap(), &TileOpener::screenExists);
    if (action.kind == FunctionTileTable::Action::Kind::SignIn)
        m_clickIndexPath = item;
    TileOpener::perform(action, this, this);
}

void MoreServiceViewController::loginCompleteThenPushNextViewcontroller()
{
    const int item = m_clickIndexPath;
    // Cleared before the replay, so a tap that asks for sign-in again stores itself anew instead
    // of looping on an old index.
    m_clickIndexPath = -1;
    collectionViewDidSelectItemAtIndexPath(item);
}
