/*
 * Shows a hospital's news by type: loadData asks service 100401 for the type list, turns the
 * answer into tabs, and loads the first type. Loading a type sets m_chosenKey and m_listHosId and
 * then reloads m_paging, which calls requestTypeList. That method shows the type's cached entry,
 * or asks service 100403 and caches the answer in m_loadFlagDic under the type id. show() feeds
 * the entry's banner part to the carousel and its list part to the table model. Banner and row
 * taps both end in openDetail, which tags the pushed detail with m_currentChoosen, the numeric id
 * of the type last chosen.
 */
#include "hospitals/HospitalNewsViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "hospitals/BulletinDetailViewController.h"
#include "hospitals/BulletinTableViewCell.h"
#include "hospitals/models/NewsRequest.h"
#include "common/SelectableButton.h"
#include "common/TabStrip.h"
#include "hospitals/models/HospitalNews.h"
#include "hospitals/models/HospitalTitle.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/BannerCarousel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QListView>
#include <QVBoxLayout>
#include <optional>

namespace {
const QString kNewsParentType = QStringLiteral("20");
const QString kHealthNewsParentType = QStringLiteral("59");
// When m_fuctionCode equals this tile code, loadData asks under kHealthNewsParentType and sends no
// hospital id.
const QString kHealthNewsTile = QStringLiteral("IOSXT025");
} // namespace

HospitalNewsViewController::HospitalNewsViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent),
      m_rows([](const Bulletin &b, int role) { return BulletinTableViewCell::data(b, role); })
{
    setObjectName(QStringLiteral("HospitalNewsViewController"));
}

void HospitalNewsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Read once when the view loads; btnClick passes this copy for every later type.
    m_hosId = ChosenHospital::hosId();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_topView = new TabStrip(TabStrip::typeTabs(TabStrip::Sizing::Fixed), this);
    m_topView->setObjectName(QStringLiteral("topView"));
    layout->addWidget(m_topView);
    connect(m_topView, &TabStrip::tabTapped, this, &HospitalNewsViewController::btnClick);

    m_table = new TableView(this);
    m_table->setObjectName(QStringLiteral("table"));
    auto *cell = new BulletinTableViewCell;
    cell->setSeparatorsShown(true);
    m_table->setCellDelegate(cell);
    m_table->setModel(&m_rows);
    m_banner = new BannerCarousel;
    m_banner->setObjectName(QStringLiteral("banner"));
    m_banner->setFixedHeight(kBannerHeight);
    m_banner->setAutoPlayInterval(0);
    m_banner->setContinuous(false);
    // This controller supplies the carousel's image URLs and handles its taps through the
    // overrides below.
    m_banner->setDataSource(this);
    m_banner->setDelegate(this);
    // The carousel is the table's header view, so it sits above the bulletin rows.
    m_table->setTableHeaderView(m_banner);
    layout->addWidget(m_table, 1);
    connect(m_table, &TableView::rowTapped, this, [this](int, int row) { didSelectRow(row); });
    // A type's bulletins may all be in the banner: an empty list says nothing.
    m_table->setEmptyText(QString());
    // m_paging must exist before loadData runs, because loadData's success handler calls
    // loadTableData, which reloads the pager.
    m_paging = new ListPaging(
        m_table, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestTypeList(request); }, this);
    // m_tableBannerData is still empty here, so the carousel starts with no images.
    m_banner->reloadData();
    loadData();
}

void HospitalNewsViewController::loadData()
{
    const bool healthNews = m_fuctionCode == kHealthNewsTile;
    const QString hosId = healthNews ? QStringLiteral("") : m_hosId;
    api()
        .call<std::optional<HospitalNews>>(
            QStringLiteral("100401"),
            NewsRequest::typeArgs(hosId, healthNews ? kHealthNewsParentType : kNewsParentType),
            RequestScope::Errors::Silent)
        .busy()
        .success([this, hosId](const std::optional<HospitalNews> &news) {
            // With no parsed answer, the tabs, tags and list stay as they were.
            if (!news)
                return;
            QStringList titles;
            // Rebuilt alongside the titles, so tab i always maps to m_typeTags[i] in btnClick.
            m_typeTags.clear();
            for (const TypeList &type : news->typeList) {
                titles << type.typeName;
                m_typeTags << IntegerValue::of(type.typeId);
            }
            m_topView->setTabs(titles);
            // With no types, the strip is empty and no list is asked for.
            if (news->typeList.isEmpty())
                return;
            // Marks the first tab directly, without going through btnClick.
            m_topView->setCurrentIndex(0, false);
            m_currentChoosen = m_typeTags.first();
            // The first type is keyed by its id text as the service sent it, whereas btnClick keys
            // a type by QString::number of its tag.
            m_chosenKey = news->typeList.first().typeId;
            // hosId is the one this type list was asked with, so it is empty for health news.
            loadTableData(m_chosenKey, hosId);
        });
}

void HospitalNewsViewController::loadTableData(const QString &typeId, const QString &hosId)
{
    m_chosenKey = typeId;
    m_listHosId = hosId;
    // The reload reaches requestTypeList, which reads both fields, so both must be set before this
    // call.
    m_paging->reload();
}

void HospitalNewsViewController::requestTypeList(const PageRequest &request)
{
    // Copied so the answer is stored under the type that was asked, even if the user picks another
    // tab before it arrives.
    const QString typeId = m_chosenKey;
    if (m_loadFlagDic.isLoaded(typeId)) {
        // A type already answered is shown from the cache, and the pager's request is finished at
        // once with no call to the service.
        show(m_loadFlagDic.entry(typeId));
        m_paging->complete(request)();
        return;
    }
    // The list never shows another type's bulletins while this one loads, nor after it failed.
    show(NewsTypeCache::Entry{});
    api()
        .call<std::optional<HospitalTitle>>(QStringLiteral("100403"), NewsRequest::typeArgs(m_listHosId, typeId),
                                            RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this, typeId](const std::optional<HospitalTitle> &answer) {
            // Only a delivered answer reaches this handler. An answer with no data is cached as an
            // empty list, so that type is not asked again. A failed request stores nothing, so the
            // next reload asks again.
            show(m_loadFlagDic.store(typeId, answer ? answer->titleList : QList<Bulletin>()));
        });
}

void HospitalNewsViewController::btnClick(int index)
{
    // Tab indexes outside the tags from the last type list are ignored.
    if (index < 0 || index >= m_typeTags.size())
        return;
    m_currentChoosen = m_typeTags.at(index);
    loadTableData(QString::number(m_currentChoosen), m_hosId);
    m_topView->setCurrentIndex(index, true);
}

void HospitalNewsViewController::show(const NewsTypeCache::Entry &entry)
{
    m_tableBannerData = entry.banner;
    m_rows.setRows(entry.list);
    // Makes the carousel ask imageURLsForCarousel again for the new banner part.
    m_banner->reloadData();
    // Another type's bulletins start at their top, not where the last list was left.
    m_table->listView()->scrollToTop();
}

QStringList HospitalNewsViewController::imageURLsForCarousel(BannerCarousel *)
{
    QStringList out;
    // One URL per banner bulletin, in the same order, so carousel index i is m_tableBannerData[i]
    // in carouselDidSelectItemAtIndex.
    for (const Bulletin &bulletin : m_tableBannerData)
        out << bulletin.titleImg;
    return out;
}

QPixmap HospitalNewsViewController::placeholderImageAtIndex(BannerCarousel *carousel, int)
{
    // The placeholder is sized to the carousel's current width and the fixed banner height.
    return SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"), QSize(carousel->width(), kBannerHeight));
}

void HospitalNewsViewController::carouselDidSelectItemAtIndex(BannerCarousel *, int index)
{
    if (index < 0 || index >= m_tableBannerData.size())
        return;
    // A banner item without a bulletin id opens nothing.
    if (m_tableBannerData.at(index).getBulletinId().isEmpty())
        return;
    bannerPress(m_tableBannerData.at(index));
}

void HospitalNewsViewController::bannerPress(const Bulletin &bulletin)
{
    // Banner items open the same detail screen as list rows.
    openDetail(bulletin);
}

void HospitalNewsViewController::didSelectRow(int row)
{
    const QList<Bulletin> rows = m_rows.rows();
    // Guards against rows that are no longer in the model.
    if (row < 0 || row >= rows.size())
        return;
    openDetail(rows.at(row));
}

void HospitalNewsViewController::openDetail(const Bulletin &bulletin)
{
    auto detail = std::make_unique<BulletinDetailViewController>();
    detail->setBulletinId(IntegerValue::of(bulletin.getBulletinId()));
    // The item names no id: it is told by the title its row showed.
    detail->setBulletinTitle(bulletin.title);
    // The type is the numeric tag of the tab last chosen: the first type after loadData, or the
    // tab from the last btnClick.
    detail->setType(m_currentChoosen);
    // The navigation stack takes ownership of the detail screen.
    push(std::move(detail));
}
