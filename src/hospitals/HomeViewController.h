#pragma once

#include "common/NewLoginViewControllerDelegate.h"
#include "hospitals/BaseHomeViewController.h"

#include <QList>

class HomeCollectionViewCell;
class TileGrid;

// Home screen of the single-hospital build: the first hospital of the
// region's list becomes the chosen hospital; its banners, up to nine of its
// tiles (the ninth "更多服务" when there are more) and three shortcuts. A
// tap that asked for sign-in goes on after it.
class HomeViewController : public BaseHomeViewController, public NewLoginViewControllerDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaxCells = 9;

    explicit HomeViewController(QWidget *parent = nullptr);
    ~HomeViewController() override;

    void loadData() override;
    void loginCompleteThenPushNextViewcontroller() override;

    // A tap on the cell at item.
    void collectionViewDidSelectItemAtIndexPath(int item);

    int clickBtn() const { return m_clickBtn; }
    int clickIndexPath() const { return m_clickIndexPath; }
    // The cells shown, in order.
    QList<HomeCollectionViewCell *> cells() const;
    // The tiles the ninth cell hands on when the list holds more than nine.
    static QList<SingleHospitalFunc> moreServiceTiles(const QList<SingleHospitalFunc> &tiles);
    static int numberOfItems(int tileCount) { return std::min(tileCount, int(kMaxCells)); }

protected:
    void buildTiles(QVBoxLayout *column) override;
    void reloadCollectionView() override;
    void conditionsArrived() override;
    void signInForShortcut(int tag) override;

private:
    void loadBanners();

    int m_clickBtn = NoButton;
    int m_clickIndexPath = -1;
    QWidget *m_collectionView = nullptr;
    TileGrid *m_tiles = nullptr;
};
