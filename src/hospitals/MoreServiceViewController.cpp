#include "hospitals/MoreServiceViewController.h"

#include "accounts/SignOut.h"
#include "common/AppUtils.h"
#include "hospitals/FunctionTileTable.h"
#include "hospitals/HomeCollectionViewCell.h"
#include "hospitals/TileOpener.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
constexpr int kColumns = 3;
}

MoreServiceViewController::MoreServiceViewController(QWidget *parent) : BaseViewController(parent)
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
    m_dicController = std::make_unique<FunctionTileTable>(FunctionTileTable::Screen::MoreServices);
    Theme::fill(this, Theme::cellColor());

    QWidget *content = ScrollContent::fill(this);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int item = 0; item < m_arrCollectionView.size(); ++item) {
        auto *cell = new HomeCollectionViewCell(content);
        cell->setProperty("item", item);
        cell->setFixedHeight(kCellHeight);
        cell->showTile(m_arrCollectionView.at(item));
        cell->installEventFilter(this);
        grid->addWidget(cell, item / kColumns, item % kColumns);
        m_cells << cell;
    }
    for (int column = 0; column < kColumns; ++column)
        grid->setColumnStretch(column, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
}

bool MoreServiceViewController::eventFilter(QObject *watched, QEvent *event)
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

void MoreServiceViewController::collectionViewDidSelectItemAtIndexPath(int item)
{
    if (item < 0 || item >= m_arrCollectionView.size() || !m_dicController)
        return;
    const FunctionTileTable::Action action =
        m_dicController->dispatch(m_arrCollectionView.at(item), SignOut::isSignedIn(), &TileOpener::screenExists);
    if (action.kind == FunctionTileTable::Action::Kind::SignIn)
        m_clickIndexPath = item;
    TileOpener::perform(action, this, this);
}

void MoreServiceViewController::loginCompleteThenPushNextViewcontroller()
{
    const int item = m_clickIndexPath;
    m_clickIndexPath = -1;
    collectionViewDidSelectItemAtIndexPath(item);
}
