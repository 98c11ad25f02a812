#pragma once

#include "accounts/NewProtocolViewControllerDelegate.h"
#include "common/BaseViewController.h"
#include "hospitals/models/SingleAttachment.h"
#include "hospitals/models/SingleHospitalFunc.h"
#include "platform/ui/BannerCarouselDataSource.h"
#include "platform/ui/BannerCarouselDelegate.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BannerCarousel;
class FunctionTileTable;
class HomeCollectionViewCell;
class PageControl;
class PagingScrollView;
class QPushButton;
class QScrollArea;

// Home screen of the region build: root of the medical-services tab. Runs
// the home start (update check, parameter table, condition lists, tiles and
// banners, consent check), shows the region's banners and its function
// tiles in pages of nine, and opens a tapped tile through the region table.
class RegionHomeViewController : public BaseViewController,
                                 public NewProtocolViewControllerDelegate,
                                 public BannerCarouselDataSource,
                                 public BannerCarouselDelegate
{
    Q_OBJECT
public:
    static constexpr int kBannerHeight = 142;
    static constexpr int kContentHeight = 455;
    static constexpr int kCellHeight = 80;
    static constexpr int kBannerIntervalMs = 5000;

    explicit RegionHomeViewController(QWidget *parent = nullptr);
    ~RegionHomeViewController() override;

    // The application's update check; the app sets it once at launch.
    static void setUpdateCheck(std::function<void()> check);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadData();
    void refresh() { loadData(); }
    void loadUserProtocolDateInterface();
    void logout();
    void newProtocolDisagreeThenLogout() override;

    // Shortcut actions.
    void MyRegistrationBtnPress();
    void MyReportBtnPress();
    void MyNumberBtnPress();
    void gobtnGarageManage();
    void gobtnConRegist();

    // A tap on slot item of page section.
    void collectionViewDidSelectItemAtIndexPath(int section, int item);

    QList<SingleHospitalFunc> collectionArray() const { return m_collectionArray; }
    QList<QList<SingleHospitalFunc>> twoDiArray() const { return m_twoDiArray; }
    const FunctionTileTable *dicController() const { return m_dicController.get(); }
    QList<SingleAttachment> arrayBanners() const { return m_arrayBanners; }
    QString ifUpdateVersionStr() const { return m_ifUpdateVersionStr; }
    BannerCarousel *cycleBannerView() const { return m_cycleBannerView; }
    PagingScrollView *CollectionView() const { return m_collectionView; }
    PageControl *pageController() const { return m_pageController; }
    QWidget *viewContainBanner() const { return m_viewContainBanner; }
    QScrollArea *ScrollView() const { return m_scrollView; }
    // The cell shown at slot item of page section, if any.
    HomeCollectionViewCell *cellAt(int section, int item) const;

    // Banner carousel.
    QStringList imageURLsForCarousel(BannerCarousel *carousel) override;
    QPixmap placeholderImageAtIndex(BannerCarousel *carousel, int index) override;
    QPixmap placeholderImageForEmptyCarousel(BannerCarousel *carousel) override;
    void carouselDidSelectItemAtIndex(BannerCarousel *carousel, int index) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildView();
    void loadConditions();
    void conditionsArrived();
    void reloadCollectionView();
    void loadBanners();
    void layoutContent();
    // Opens a shortcut's screen after the sign-in check.
    void openShortcut(const QString &className, const QString &title, int singleHosOrArea = -1);

    QList<SingleHospitalFunc> m_collectionArray;
    QList<QList<SingleHospitalFunc>> m_twoDiArray;
    std::unique_ptr<FunctionTileTable> m_dicController;
    QList<SingleAttachment> m_arrayBanners;
    QString m_ifUpdateVersionStr;
    bool m_refreshRegistered = false;
    QPoint m_pressPos;

    QScrollArea *m_scrollView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_viewContainBanner = nullptr;
    BannerCarousel *m_cycleBannerView = nullptr;
    PagingScrollView *m_collectionView = nullptr;
    PageControl *m_pageController = nullptr;
    QWidget *m_buttonRow = nullptr;
};
