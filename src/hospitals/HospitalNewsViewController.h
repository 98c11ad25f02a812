#pragma once

#include "common/BaseViewController.h"
#include "hospitals/models/NewsTypeCache.h"
#include "hospitals/models/Bulletin.h"
#include "platform/ui/BannerCarouselDataSource.h"
#include "platform/ui/BannerCarouselDelegate.h"
#include "platform/ui/TableModel.h"

#include <QList>
#include <QString>

class BannerCarousel;
class ListPaging;
class TableView;
class TabStrip;
struct PageRequest;

// A hospital's news by information type (100401): a strip of type tabs and,
// for the chosen type (100403), a banner of placed items over a list of
// bulletins. Each type is asked once while the screen lives. Types that got
// no answer leave the failure view over the screen, a type's list that got
// none the failure view in the list; "重新加载" asks again.
class HospitalNewsViewController : public BaseViewController,
                                   public BannerCarouselDataSource,
                                   public BannerCarouselDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString fuctionCode READ fuctionCode WRITE setFuctionCode)
public:
    static constexpr int kBannerHeight = 230;

    explicit HospitalNewsViewController(QWidget *parent = nullptr);

    QString fuctionCode() const { return m_fuctionCode; }
    void setFuctionCode(const QString &code) { m_fuctionCode = code; }

    int currentChoosen() const { return m_currentChoosen; }
    QList<Bulletin> tableBannerData() const { return m_tableBannerData; }
    QList<Bulletin> tableCellData() const { return m_rows.rows(); }
    TabStrip *topView() const { return m_topView; }
    TableView *table() const { return m_table; }
    BannerCarousel *banner() const { return m_banner; }

    void viewDidLoad() override;
    void loadData();
    void loadTableData(const QString &typeId, const QString &hosId);
    void btnClick(int index);
    void bannerPress(const Bulletin &bulletin);
    void didSelectRow(int row);

    QStringList imageURLsForCarousel(BannerCarousel *carousel) override;
    QPixmap placeholderImageAtIndex(BannerCarousel *carousel, int index) override;
    void carouselDidSelectItemAtIndex(BannerCarousel *carousel, int index) override;

private:
    void requestTypeList(const PageRequest &request);
    void show(const NewsTypeCache::Entry &entry);
    void openDetail(const Bulletin &bulletin);

    QString m_fuctionCode;
    QString m_hosId;
    QList<int> m_typeTags;
    int m_currentChoosen = 0;
    // The type whose bulletins the list should show (the id text sent for it).
    QString m_chosenKey;
    // The hospital the chosen type's list is asked for.
    QString m_listHosId;
    ListPaging *m_paging = nullptr;
    NewsTypeCache m_loadFlagDic;
    QList<Bulletin> m_tableBannerData;
    TableModel<Bulletin> m_rows;
    TabStrip *m_topView = nullptr;
    TableView *m_table = nullptr;
    BannerCarousel *m_banner = nullptr;
};
