/*
 * Builds the "我" table in three sections: a person row, the parameter-driven items, and settings
 * with "更多". A row tap either opens a screen by class name, shows the contact pop-up, or asks for
 * sign-in first. The person row draws from m_userModel, loaded from the service each time the
 * screen appears. m_showsStored is set when the service cannot be reached. The contact pop-up is a
 * child of the window and lives until close() or destruction. A sign-in requested from an item row
 * remembers that row, and the row tap is replayed when sign-in completes.
 */
#include "hospitals/MeBarViewController.h"

#include "common/AppUtils.h"
#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/AppMode.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "hospitals/CommonTableViewCell.h"
#include "hospitals/ContactServiceView.h"
#include "hospitals/PersonTableViewCell.h"
#include "hospitals/TileOpener.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QListView>
#include <QVBoxLayout>

namespace {
const QString kSettings = QStringLiteral("帐号设置");
const QString kMore = QStringLiteral("更多");

QString iconPath(const QString &name)
{
    return QStringLiteral(":/images/%1.svg").arg(name);
}

QPixmap headPlaceholder()
{
    return SvgImage::pixmap(iconPath(QStringLiteral("HeadPlaceholderImage")), QSize(128, 128));
}
} // namespace

MeBarViewController::MeBarViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent),
      m_rows([this](const QString &title, int role) { return rowData(title, role); })
{
    setObjectName(QStringLiteral("MeBarViewController"));
}

MeBarViewController::~MeBarViewController()
{
    // The pop-up lies on the window, not on this screen.
    if (m_backGroundView)
        m_backGroundView->deleteLater();
}

void MeBarViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("我"));
    navigationItem()->setBackBarButtonItem(AppUtils::navigationBackButtonWithNoTitle());

    // Fixed for the life of the screen: a later parameter table shows on the next start.
    for (const MeItemList::Item &item : MeItemList::fromParameters(KQConfigure::parameters())) {
        m_itemsArray << item.title;
        m_itemsImageArray << item.icon;
    }

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_commonCell = new CommonTableViewCell;
    m_tableView->setCellDelegate(m_commonCell);
    m_personCell = new PersonTableViewCell(this);
    m_tableView->setModel(&m_rows);
    m_tableView->setTableFooterView(AppUtils::tableViewsFooterView());
    Theme::fill(m_tableView, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    connect(m_tableView, &TableView::rowTapped, this, &MeBarViewController::didSelectRow);
    // Builds the sections right away, so the table has rows before the first service answer
    // arrives.
    reloadTable();
    // The first callback drops the loaded person and redraws. The second reloads from the service,
    // but only while someone is signed in.
    whenPersonChanges(
        [this] {
            m_userModel.reset();
            reloadTable();
        },
        [this] {
            if (Session::isSignedIn())
                loadUser();
        });
}

void MeBarViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // In the region build a feature opened from here starts by choosing a hospital.
    if (!AppMode::isSingleHospital())
        ChosenHospital::clear();
    if (!Session::isSignedIn()) {
        // Signed out: the previous person's data is dropped so the row shows the sign-in prompt.
        m_userModel.reset();
        reloadTable();
        return;
    }
    loadUser();
}

void MeBarViewController::loadUser()
{
    // Errors are silent. When the service cannot be reached, the fallback keeps the screen and
    // marks the row to show the name stored at sign-in. A success replaces the model, and both
    // paths redraw the table.
    api()
        .call<UserInfo>(QStringLiteral("100203"), {{QStringLiteral("psnId"), Session::psnId()}},
                        RequestScope::Errors::Silent)
        .busy()
        .keepsScreen(QStringLiteral("the stored person"),
                     [this] {
                         m_showsStored = true;
                         reloadTable();
                     })
        .success([this](const UserInfo &user) {
            m_userModel = user;
            reloadTable();
        });
}

void MeBarViewController::reloadTable()
{
    if (!m_tableView)
        return;
    // Empty header and footer texts give the gaps between the sections.
    const QString gap = QStringLiteral("");
    // The person section's one row is a null QString, which is how rowData tells it from the
    // titled rows; the gap strings are empty, not null.
    m_rows.setSections({{gap, {QString()}, gap}, {gap, m_itemsArray, gap}, {gap, {kSettings, kMore}, gap}});
    QListView *list = m_tableView->listView();
    // Clears every row's own delegate first, since row positions change when the item list or
    // sections differ, and only the person row may keep the person cell.
    for (int flat = 0; flat < m_rows.rowCount(); ++flat)
        list->setItemDelegateForRow(flat, nullptr);
    list->setItemDelegateForRow(m_rows.flatRow(PersonSection, 0), m_personCell);
    // Forces the list to lay out and repaint now, so the person row's height and content follow
    // the new data.
    list->doItemsLayout();
    list->viewport()->update();
}

QString MeBarViewController::personText() const
{
    if (!Session::isSignedIn())
        return QStringLiteral("您还未登录");
    if (m_userModel)
        return m_userModel->name;
    // Without the service, the name stored at sign-in.
    return m_showsStored ? Session::realName() : QString();
}

QPixmap MeBarViewController::headImage() const
{
    if (!m_userModel || m_userModel->picture.trimmed().isEmpty())
        return headPlaceholder();
    // Returns what the cache has now and repaints the list when the picture arrives, so the next
    // draw picks it up; this screen is the context that ends the callback when it goes.
    const QPixmap picture =
        RemoteImageView::cachedPixmap(m_userModel->picture.trimmed(), const_cast<MeBarViewController *>(this), [this] {
            if (m_tableView)
                m_tableView->listView()->viewport()->update();
        });
    // A picture not loaded yet or not decodable shows the placeholder until the repaint.
    return picture.isNull() ? headPlaceholder() : picture;
}

QVariant MeBarViewController::rowData(const QString &title, int role) const
{
    if (title.isNull())
        return PersonTableViewCell::data(personText(), headImage(), role);
    switch (role) {
    case Qt::DisplayRole:
        return title;
    case Qt::DecorationRole: {
        QString icon;
        if (title == kSettings)
            icon = QStringLiteral("ICON_Setting");
        else if (title == kMore)
            icon = QStringLiteral("ICON_More");
        else
            icon = m_itemsImageArray.value(int(m_itemsArray.indexOf(title)));
        return SvgImage::icon(iconPath(icon), QSize(24, 24));
    }
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::Disclosure);
    default:
        return QVariant();
    }
}

ViewController *MeBarViewController::open(const QString &className, const QString &title)
{
    // Without a navigation controller nothing is created, and that case falls into the same "no
    // data" notice as an unknown class name.
    std::unique_ptr<ViewController> next(navigationController() ? ScreenRegistry::shared().create(className) : nullptr);
    if (!next) {
        TileOpener::showNoData();
        return nullptr;
    }
    // A null title keeps the screen's own title; an empty but non-null one would replace it.
    if (!title.isNull())
        next->setTitle(title);
    if (className == QLatin1String("AccountSetViewController"))
        setDelegateOf<AccountSetViewControllerDelegate>(next.get(), this);
    return push(std::move(next));
}

void MeBarViewController::presentLogin(NewLoginViewControllerDelegate *delegate)
{
    SignInGate::presentSignIn(this, delegate);
}

void MeBarViewController::didSelectRow(int section, int row)
{
    const bool signedIn = Session::isSignedIn();
    if (section == PersonSection) {
        if (signedIn)
            open(QStringLiteral("MyAccountViewController"), QStringLiteral("个人信息"));
        else
            presentLogin(nullptr);
        return;
    }
    if (section == SettingSection) {
        // Row 0 is account settings and needs sign-in; row 1, "更多", opens for anyone.
        if (row == 0) {
            if (signedIn)
                open(QStringLiteral("AccountSetViewController"));
            else
                presentLogin(nullptr);
        } else {
            open(QStringLiteral("MoreViewController"));
        }
        return;
    }
    // Also rejects the -1 that m_selectedCellRow holds before any remembered tap.
    if (section != ItemSection || row < 0 || row >= m_itemsArray.size())
        return;
    const QString title = m_itemsArray.at(row);
    // Share and contact open without sign-in; every other item needs it.
    if (title == MeItemList::share()) {
        open(QStringLiteral("ShareViewController"));
        return;
    }
    if (title == MeItemList::contact()) {
        showContactView();
        return;
    }
    // Any item that is neither collect nor hospitalization opens the feedback screen.
    const QString className = title == MeItemList::collect() ? QStringLiteral("MyDoctorViewController")
                              : title == MeItemList::hospitalization()
                                  ? QStringLiteral("HospitalChecklistViewController")
                                  : QStringLiteral("FeedBackViewController");
    if (!signedIn) {
        m_selectedCellRow = row;
        // This screen is passed as the sign-in delegate only here, so only an item tap is replayed
        // after sign-in.
        presentLogin(this);
        return;
    }
    open(className);
}

void MeBarViewController::showContactView()
{
    QWidget *host = window();
    // A second tap while the pop-up is up, or a screen not yet in a window, does nothing.
    if (!host || m_backGroundView)
        return;
    // Covers the whole window, tab bar included; touches on it do nothing.
    m_backGroundView = new QWidget(host);
    m_backGroundView->setObjectName(QStringLiteral("backGroundView"));
    m_backGroundView->setAttribute(Qt::WA_StyledBackground);
    Theme::setBoxStyle(m_backGroundView, Theme::dimColor(77));
    // Sized once to the window at the time it opens; it is not resized when the window changes
    // later.
    m_backGroundView->setGeometry(host->rect());

    m_contactView = new ContactServiceView(m_backGroundView);
    m_contactView->setGeometry(0, 132, ContactServiceView::kWidth, ContactServiceView::kHeight);
    const QHash<QString, QString> parameters = KQConfigure::parameters();
    m_contactView->setCompanyTel(MeItemList::companyPhone(parameters));
    m_contactView->setHospTel(MeItemList::hospitalPhone(parameters));
    m_contactView->setDelegate(this);
    // The earlier geometry sets the size; this move centres the view in the window, e.g. a
    // 300-wide view in a 375-wide window goes to x 37.
    m_contactView->move((host->width() - m_contactView->width()) / 2, (host->height() - m_contactView->height()) / 2);
    m_contactView->reloadView();
    m_backGroundView->show();
    m_backGroundView->raise();
    m_contactView->shakeToShow();
}

// Clearing the pointer at once lets showContactView open a new pop-up even before the old one is
// freed.
void MeBarViewController::close()
{
    if (m_backGroundView)
        m_backGroundView->deleteLater();
    m_backGroundView = nullptr;
}

void MeBarViewController::loginCompleteThenPushNextViewcontroller()
{
    // Replays the remembered item tap; now signed in, didSelectRow opens that item's screen.
    didSelectRow(ItemSection, int(m_selectedCellRow));
}

void MeBarViewController::logoutThenReLogin()
{
    // After a password change both calls arrive: one sign-in screen is enough.
    if (presentedViewController())
        return;
    presentLogin(nullptr);
}

void MeBarViewController::changePwdThenReLogin()
{
    logoutThenReLogin();
}
