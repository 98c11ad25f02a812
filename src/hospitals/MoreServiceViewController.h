#pragma once

#include "common/BaseViewController.h"
#include "common/NewLoginViewControllerDelegate.h"
#include "hospitals/models/SingleHospitalFunc.h"

#include <QList>
#include <memory>

class FunctionTileTable;
class HomeCollectionViewCell;
class TileGrid;

// "更多服务": the single-hospital home's tiles that do not fit on the home,
// opened through the more-services tile table. A tap that asked for
// sign-in goes on after it.
class MoreServiceViewController : public BaseViewController, public NewLoginViewControllerDelegate
{
    Q_OBJECT
    Q_PROPERTY(QList<SingleHospitalFunc> arrCollectionView READ arrCollectionView WRITE setArrCollectionView)
public:
    static constexpr int kCellHeight = 80;

    explicit MoreServiceViewController(QWidget *parent = nullptr);
    ~MoreServiceViewController() override;

    QList<SingleHospitalFunc> arrCollectionView() const { return m_arrCollectionView; }
    void setArrCollectionView(const QList<SingleHospitalFunc> &tiles) { m_arrCollectionView = tiles; }

    void viewDidLoad() override;

    void collectionViewDidSelectItemAtIndexPath(int item);
    void loginCompleteThenPushNextViewcontroller() override;

    const FunctionTileTable *dicController() const { return m_dicController.get(); }
    QList<HomeCollectionViewCell *> cells() const;
    int clickIndexPath() const { return m_clickIndexPath; }

private:
    QList<SingleHospitalFunc> m_arrCollectionView;
    std::unique_ptr<FunctionTileTable> m_dicController;
    int m_clickIndexPath = -1;
    TileGrid *m_tiles = nullptr;
};
