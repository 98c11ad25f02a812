#pragma once

#include "accounts/NewLoginViewControllerDelegate.h"
#include "accounts/NewProtocolViewControllerDelegate.h"
#include "common/BaseViewController.h"
#include "hospitals/models/SingleAttachment.h"
#include "hospitals/models/SingleHospitalFunc.h"
#include "platform/ui/BannerCarouselDataSource.h"
#include "platform/ui/BannerCarouselDelegate.h"

#include <QList>
#include <functional>
#include <memory>

class BannerCarousel;
class FunctionTileTable;
class HomeCollectionViewCell;
class QPushButton;
class QScrollArea;

// Home screen of the single-hospital build: the first hospital of the
// region's list becomes the chosen hospital; its banners, up to nine of its
// tiles (the ninth "更多服务" when there are more) and three shortcuts. A
// tap that asked for sign-in goes on after it.
class HomeViewController : public BaseViewController,
                           public NewLoginViewControllerDelegate,
                           public NewProtocolViewControllerDelegate,
                           public BannerCarouselDataSource,
                           public BannerCarouselDelegate
{
    Q_OBJECT
public:
    static constexpr int kBannerHeight = 142;
    static constexpr int kContentHeight = 455;
    static constexpr int kCellHeight = 80;
    static constexpr int kMaxCells = 9;
    static constexpr int kBannerIntervalMs = 5000;
    enum ShortcutTag { NoButton = 0, MyRegistration = 1, MyReport = 2, MyNumber = 3 };

    explicit HomeViewController(QWidget *parent = nullptr);
    ~HomeViewController() override;

    // The application's update check; the app sets it once at launch.
    static void setUpdateCheck(std::function<void()> check);

    void viewDidLoad() override;

    void loadData();
    void refresh() { loadData(); }
    void loadUserProtocolDateInterface();
    void logout();
    void newProtocolDisagreeThenLogout() override;
    void loginCompleteThenPushNextViewcontroller() override;

    // Shortcut actions (tags 1, 2, 3).
    void MyRegistrationBtnPress();
    void MyReportBtnPress();
    void MyNumberBtnPress();
    void gobtnGarageManage();
    void gobtnConRegist();

    // A tap on the cell at item.
    void collectionViewDidSelectItemAtIndexPath(int item);

    QList<SingleHospitalFunc> collectionArray() const { return m_collectionArray; }
    const FunctionTileTable *dicController() const { return m_dicController.get(); }
    QList<SingleAttachment> arrayBanners() const { return m_arrayBanners; }
    int clickBtn() const { return m_clickBtn; }
    int clickIndexPath() const { return m_clickIndexPath; }
    BannerCarousel *cycleBannerView() const { return m_cycleBannerView; }
    // The cells shown, in order.
    QList<HomeCollectionViewCell *> cells() const { return m_cells; }
    QPushButton *shortcutButton(int tag) const;
    // The tiles the ninth cell hands on when the list holds more than nine.
    static QList<SingleHospitalFunc> moreServiceTiles(const QList<SingleHospitalFunc> &tiles);
    static int numberOfItems(int tileCount) { return std::min(tileCount, int(kMaxCells)); }

    QStringList imageURLsForCarousel(BannerCarousel *carousel) override;
    QPixmap placeholderImageAtIndex(BannerCarousel *carousel, int index) override;
    void carouselDidSelectItemAtIndex(BannerCarousel *carousel, int index) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildView();
    void layoutContent();
    void loadConditions();
    void loadHospital();
    void loadBanners();
    void reloadCollectionView();
    void openShortcut(int tag);

    QList<SingleHospitalFunc> m_collectionArray;
    std::unique_ptr<FunctionTileTable> m_dicController;
    QList<SingleAttachment> m_arrayBanners;
    QString m_ifUpdateVersionStr;
    int m_clickBtn = NoButton;
    int m_clickIndexPath = -1;
    bool m_refreshRegistered = false;

    QScrollArea *m_scrollView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_viewContainBanner = nullptr;
    BannerCarousel *m_cycleBannerView = nullptr;
    QWidget *m_collectionView = nullptr;
    QWidget *m_buttonRow = nullptr;
    QList<QPushButton *> m_buttons;
    QList<HomeCollectionViewCell *> m_cells;
};
