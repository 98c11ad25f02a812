/*
 * Builds the "更多" screen: a header with the round logo and the app version sits above a table. Row
 * titles live in m_titleArray and screen class names in m_classArray at the same index.
 * viewDidLoad lays everything out and shows the about-us row at once, then asks the service for
 * the agreement title. The answer rebuilds the titles as about-us, the agreement when it has a
 * title, and the rating row last. A tap on the last of two or more rows opens the store rating
 * address; any other tap creates the screen named at that index and pushes it.
 */
#include "hospitals/MoreViewController.h"

#include "accounts/models/AgreementInfo.h"
#include "common/AppUtils.h"
#include "common/RequestScope.h"
#include "hospitals/MoreTableViewCell.h"
#include "hospitals/TileOpener.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UrlOpener.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace {
constexpr int kLogoSize = 65;
}

MoreViewController::MoreViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent),
      m_rows([](const QString &title, int role) { return MoreTableViewCell::data(title, role); })
{
    setObjectName(QStringLiteral("MoreViewController"));
}

void MoreViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("更多"));
    m_titleArray = {QStringLiteral("关于我们")};
    // Both class names are listed before the answer. The agreement one is dropped when the answer
    // brings no title, which keeps the class indexes in step with the title indexes.
    m_classArray = {QStringLiteral("AboutUsViewController"), QStringLiteral("ProtocolViewController")};

    auto *header = new QWidget;
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(0, 30, 0, 20);
    headerLayout->setSpacing(12);
    m_logoImage = new PlainLabel(header);
    m_logoImage->setObjectName(QStringLiteral("logoImage"));
    m_logoImage->setFixedSize(kLogoSize, kLogoSize);
    // The third argument is half the side: 65 / 2 gives 32 in integer division.
    m_logoImage->setPixmap(SvgImage::rounded(QStringLiteral(":/images/logo_icon.svg"), kLogoSize, kLogoSize / 2));
    m_lblVersion = new PlainLabel(QStringLiteral("当前版本:v%1").arg(BundleInfo::shortVersion()), header);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setAlignment(Qt::AlignCenter);
    m_lblVersion->setFont(Theme::font(TextStyle::Caption));
    headerLayout->addWidget(m_logoImage, 0, Qt::AlignHCenter);
    headerLayout->addWidget(m_lblVersion);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("TableView"));
    m_tableView->setCellDelegate(new MoreTableViewCell);
    m_tableView->cellDelegate()->setContentInset(15);
    m_tableView->setModel(&m_rows);
    m_tableView->setTableHeaderView(header);
    m_tableView->setTableFooterView(AppUtils::tableViewsFooterView());
    Theme::fill(this, Theme::backgroundColor());
    Theme::fill(m_tableView, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    connect(m_tableView, &TableView::rowTapped, this, &MoreViewController::didSelectRow);
    reloadRows();
    loadProtocolTitle();
}

void MoreViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (m_tableView)
        m_tableView->listView()->clearSelection();
}

void MoreViewController::loadProtocolTitle()
{
    api()
        .call<AgreementInfo>(QStringLiteral("10021901"), {}, RequestScope::Errors::Silent)
        .busy()
        .success([this](const AgreementInfo &agreement) {
            // Without a title there is no agreement row to show; the rating row still follows.
            const QString &title = agreement.title;
            // Starts again from the about-us row, so the titles never gain duplicates. With an
            // agreement title T, the titles become [关于我们, T, rating] and the classes [AboutUs,
            // Protocol], with rating on row 2. With an empty title, the titles are [关于我们, rating]
            // and the classes [AboutUs], with rating on row 1.
            m_titleArray = {QStringLiteral("关于我们")};
            if (!title.isEmpty())
                m_titleArray << title;
            else
                m_classArray.removeAll(QStringLiteral("ProtocolViewController"));
            m_titleArray << QStringLiteral("鼓励我们，给我们去打分");
            reloadRows();
        });
}

void MoreViewController::reloadRows()
{
    m_rows.setRows(m_titleArray);
}

QUrl MoreViewController::ratingAddress()
{
    return WebAddress::fromServiceText(AppConfig::instance().string(QStringLiteral("appStoreRatingUrl")));
}

void MoreViewController::didSelectRow(int, int row)
{
    if (row < 0 || row >= m_titleArray.size())
        return;
    // Until the answer arrives, the only row is about-us at row 0, which is also the last row; the
    // row > 0 test keeps it from being taken for the rating row.
    if (row == m_titleArray.size() - 1 && row > 0) {
        const QUrl address = ratingAddress();
        if (address.isValid())
            UrlOpener::openURL(address);
        return;
    }
    std::unique_ptr<ViewController> next(
        navigationController() ? ScreenRegistry::shared().create(m_classArray.value(row)) : nullptr);
    if (!next) {
        TileOpener::showNoData();
        return;
    }
    // The row's title until the page's own arrives, and where it cannot.
    next->setTitle(m_titleArray.value(row));
    push(std::move(next));
}
