#pragma once

#include "hospitals/BaseHomeViewController.h"

#include <QList>
#include <QPoint>

class HomeCollectionViewCell;
class PageControl;
class PagingScrollView;

// Home screen of the region build: root of the medical-services tab. Runs
// the home start (update check, parameter table, condition lists, tiles and
// banners, consent check), shows the region's banners and its function
// tiles in pages of nine, and opens a tapped tile through the region table.
class RegionHomeViewController : public BaseHomeViewController
{
    Q_OBJECT
public:
    explicit RegionHomeViewController(QWidget *parent = nullptr);
    ~RegionHomeViewController() override;

    void viewWillAppear(bool animated) override;

    void loadData() override;

    // A tap on slot item of page section.
    void collectionViewDidSelectItemAtIndexPath(int section, int item);

    QList<QList<SingleHospitalFunc>> twoDiArray() const { return m_twoDiArray; }
    PagingScrollView *CollectionView() const { return m_collectionView; }
    PageControl *pageController() const { return m_pageController; }
    // The cell shown at slot item of page section, if any.
    HomeCollectionViewCell *cellAt(int section, int item) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void buildTiles(QVBoxLayout *column) override;
    void reloadCollectionView() override;

private:
    void loadBanners();

    QList<QList<SingleHospitalFunc>> m_twoDiArray;
    QVBoxLayout *m_tilesColumn = nullptr;
    QPoint m_pressPos;
    PagingScrollView *m_collectionView = nullptr;
    PageControl *m_pageController = nullptr;
};
