#pragma once

#include "common/BaseViewController.h"
#include "common/NewProtocolViewControllerDelegate.h"
#include "hospitals/models/FunctionTileTable.h"
#include "hospitals/models/SingleAttachment.h"
#include "hospitals/models/SingleHospitalFunc.h"
#include "platform/ui/BannerCarouselDataSource.h"
#include "platform/ui/BannerCarouselDelegate.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BannerCarousel;
class LoadArea;
class LoadPart;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// What the two home screens share: the start (update check, parameter table,
// condition lists, then the tiles and the consent check), the banner above
// the tiles, the three shortcuts below them and the consent answers. The
// tiles' own layout and the answer to the tile list are each home's. The
// tile area is the part the start's loads fill: without tiles it says there
// when they got no answer, with "重新加载".
class BaseHomeViewController : public BaseViewController,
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
    enum ShortcutTag { NoButton = 0, MyRegistration = 1, MyReport = 2, MyNumber = 3 };

    ~BaseHomeViewController() override;

    // The application's update check; the app sets it once at launch.
    static void setUpdateCheck(std::function<void()> check);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Asks for the tile list again (also when the app becomes active).
    virtual void loadData() = 0;
    void refresh() { loadData(); }
    void loadUserProtocolDateInterface();
    void logout();
    void newProtocolDisagreeThenLogout() override;

    // Shortcut actions (tags 1, 2, 3).
    void MyRegistrationBtnPress();
    void MyReportBtnPress();
    void MyNumberBtnPress();
    void gobtnGarageManage();
    void gobtnConRegist();

    QList<SingleHospitalFunc> collectionArray() const { return m_collectionArray; }
    const FunctionTileTable *dicController() const { return m_dicController.get(); }
    QList<SingleAttachment> arrayBanners() const { return m_arrayBanners; }
    QString ifUpdateVersionStr() const { return m_ifUpdateVersionStr; }
    BannerCarousel *cycleBannerView() const { return m_cycleBannerView; }
    QWidget *viewContainBanner() const { return m_viewContainBanner; }
    QScrollArea *ScrollView() const { return m_scrollView; }
    QPushButton *shortcutButton(int tag) const;
    // Shown over an empty grid when the start or the tile list got no answer, with "重新加载".
    QWidget *loadFailedView() const;
    QPushButton *reloadButton() const;

    QStringList imageURLsForCarousel(BannerCarousel *carousel) override;
    void carouselDidSelectItemAtIndex(BannerCarousel *carousel, int index) override;
    // The same picture while a banner loads and where there is no banner.
    QPixmap placeholderImageAtIndex(BannerCarousel *carousel, int index) override;
    QPixmap placeholderImageForEmptyCarousel(BannerCarousel *carousel) override;

protected:
    // When the tile table is built: at once, or only from a parameter-table answer.
    enum class TileTableStart { AtOnce, WithParameters };

    BaseHomeViewController(FunctionTileTable::Screen tileScreen, TileTableStart tableStart, const QColor &background,
                           QWidget *parent);

    // The tiles' own widgets in m_tileArea, built once with the view and
    // put in column, between the banner and the shortcut row.
    virtual void buildTiles(QVBoxLayout *column) = 0;
    // Shows m_collectionArray again.
    virtual void reloadCollectionView() = 0;
    // The condition lists are in; the home goes on with startHome().
    virtual void conditionsArrived() { startHome(); }
    // A shortcut was tapped while nobody is signed in.
    virtual void signInForShortcut(int tag);

    // Where the start stands. It runs to the home (startHome); one that
    // stopped short goes on from where it stopped for a tap (resumeStart) and
    // each time the home shows again.
    enum class Start {
        NotStarted,
        Starting, // a call of it is on its way
        Stopped,  // short of the home
        Started,  // the home ran, with or without the tile table
    };

    // Follows app activations, loads the tiles and checks the consent of a signed-in user.
    void startHome();
    // The start ran to its end with the tile table: a tile has what it needs.
    bool isStarted() const { return m_start == Start::Started && m_dicController; }
    // For a tap after the start stopped short: asks again for what it did not
    // get (the parameter table, then the rest of the start), each call saying
    // when it gets no answer; then runs once the home has started. False,
    // asking nothing, while the start is still on its way.
    bool resumeStart(std::function<void()> then);
    // Whether the start runs again for a tap, whose user hears a call that gets no answer.
    bool startsForATap() const { return bool(m_afterStart); }
    // The start asks nothing further: it stands short of the home, or where a
    // resumption found it (the home without the table). A waiting tap is dropped.
    void startStopped(Start standing = Start::Stopped);
    void openShortcut(int tag);
    // Keeps tiles as the stored list; true when it differed from what was stored.
    static bool storeTiles(const QList<SingleHospitalFunc> &tiles);
    // A tile list answered: a start sent again asks for it no more.
    void tilesAnswered() { m_tilesIn = true; }

    QList<SingleHospitalFunc> m_collectionArray;
    std::unique_ptr<FunctionTileTable> m_dicController;
    QList<SingleAttachment> m_arrayBanners;
    QString m_ifUpdateVersionStr;

    QScrollArea *m_scrollView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_viewContainBanner = nullptr;
    BannerCarousel *m_cycleBannerView = nullptr;
    QWidget *m_buttonRow = nullptr;
    // What the start's loads and the tile list fill. Without tiles it says
    // how they ended; over tiles (stored ones too) they stay usable, and a
    // load without an answer says so in a toast.
    LoadArea *m_tileArea = nullptr;
    // The last answer gave the area nothing to show (no tiles, no hospital):
    // without stored tiles it says so.
    bool m_answeredNone = false;

private:
    void buildView();
    void startLoading();
    void loadConditions();
    void takeParameters(const QJsonObject &answer);
    // The start reached startHome: a tap that waited for it goes on.
    void startEnded();
    // The start goes on from where it stands to the first step not in yet
    // (condition lists, what the home needs before startHome, the tile
    // list), so what is sent again asks nothing that was answered.
    void goOn();

    FunctionTileTable::Screen m_tileScreen;
    TileTableStart m_tableStart;
    QColor m_background;
    Start m_start = Start::NotStarted;
    // The parameter table answered; a table built at once from the stored one
    // does not count, so a refused table is asked again.
    bool m_parametersIn = false;
    bool m_conditionsIn = false;
    bool m_tilesIn = false;
    // The tap that waits for the start to end.
    std::function<void()> m_afterStart;
    QList<QPushButton *> m_buttons;
};
