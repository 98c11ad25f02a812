/*
 * Builds the account screen as a table whose rows are plain integer ids: 0 to 4 in section 0, and
 * kCardRow alone in section 1 when cards are shown. rowData turns an id and a role into what the
 * row delegates paint. It reads from the loaded user, the loaded card list and a hidden image view
 * that holds the head picture. Loading fetches the user first and then the cards, and each arrival
 * rebuilds the table. A tap on the head row leads through an action sheet and the photo picker to
 * an upload, and the new picture shows only after the server accepts it.
 */
#include "accounts/MyAccountViewController.h"

#include "accounts/ChangeNameViewController.h"
#include "accounts/ChooseCardViewController.h"
#include "accounts/InfoTxtTableViewCell.h"
#include "accounts/MeHeadTableViewCell.h"
#include "accounts/MyCardTableViewCell.h"
#include "common/RequestScope.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhotoPicker.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QBuffer>
#include <QListView>
#include <QVBoxLayout>

namespace {
QPixmap accountHeadPlaceholder()
{
    return SvgImage::pixmap(QStringLiteral(":/images/HeadPlaceholderImage.svg"), QSize(128, 128));
}
} // namespace

// The model asks rowData for every cell, so a row's contents always come from the current fields
// and are never stored in the model.
MyAccountViewController::MyAccountViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent), m_rows([this](int id, int role) { return rowData(id, role); })
{
    setObjectName(QStringLiteral("MyAccountViewController"));
}

bool MyAccountViewController::showsCards()
{
    // Read afresh on every call, so a changed setting takes effect on the next reload; any value
    // but 2 shows the card row.
    return IntegerValue::of(KQConfigure::configure(QStringLiteral("HOS_MUST_CARD"))) != 2;
}

QByteArray MyAccountViewController::headImageData(const QImage &image)
{
    // The JPEG is written into the byte array through a QBuffer, never to a file; 50 is the
    // quality on Qt's 0 to 100 scale.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 50);
    return jpeg.toBase64();
}

void MyAccountViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The me tab names the screen; opened by name without one it still has a title.
    if (title().isEmpty())
        setTitle(QStringLiteral("个人信息"));
    Theme::fill(this, Theme::cellColor());
    // Indexed by row id: titles 0 to 4 match the ids of section 0, and rowData returns for
    // kCardRow before it would ask for a title.
    m_arrayCellTitle = {QStringLiteral("头像"), QStringLiteral("姓名"), QStringLiteral("身份证"),
                        QStringLiteral("性别"), QStringLiteral("手机号码")};

    // Holds the head picture off screen; the head row paints what it holds.
    m_headImageView = new RemoteImageView(this);
    m_headImageView->setObjectName(QStringLiteral("headImageView"));
    m_headImageView->hide();
    m_headImageView->setImage(accountHeadPlaceholder());
    connect(m_headImageView, &RemoteImageView::imageLoaded, this, &MyAccountViewController::reloadTable);

    m_tableAccount = new TableView(this);
    m_tableAccount->setObjectName(QStringLiteral("tableAccount"));
    // The info delegate paints every row by default; reloadTable replaces it for the head and card
    // rows.
    m_infoCell = new InfoTxtTableViewCell;
    m_tableAccount->setCellDelegate(m_infoCell);
    m_headCell = new MeHeadTableViewCell(this);
    m_cardCell = new MyCardTableViewCell(this);
    m_tableAccount->setModel(&m_rows);
    Theme::fill(m_tableAccount, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableAccount);
    connect(m_tableAccount, &TableView::rowTapped, this, &MyAccountViewController::didSelectRow);
    // Called before any user has loaded, so the table first shows titles with empty text and the
    // placeholder picture.
    reloadTable();
    // The first function clears all loaded data and the picture as soon as the person changes, so
    // nothing of the previous user stays on screen; the second loads again only if someone is
    // signed in.
    whenPersonChanges(
        [this] {
            m_userModel = UserInfo();
            m_userLoaded = false;
            m_cardModel = CardList();
            m_cardsLoaded = false;
            m_headImageView->setImage(accountHeadPlaceholder());
            reloadTable();
        },
        [this] {
            if (Session::isSignedIn())
                loadUser();
        });
}

void MyAccountViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (Session::isSignedIn())
        loadUser();
}

// Fetches the user before the cards, so the card row can fall back on the user's default card
// until the card list arrives.
void MyAccountViewController::loadUser()
{
    api()
        .call<UserInfo>(QStringLiteral("100203"),
                        {{QStringLiteral("psnId"), Session::psnId()},
                         {QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}},
                        RequestScope::Errors::Alert)
        .busy()
        .success([this](const UserInfo &user) {
            m_userModel = user;
            m_userLoaded = true;
            // The placeholder shows until the picture arrives; imageLoaded then reloads the table
            // so the head row paints the picture.
            m_headImageView->setImageWithURL(m_userModel.picture, accountHeadPlaceholder());
            if (!showsCards()) {
                reloadTable();
                return;
            }
            reloadTable();
            loadCards();
        });
}

void MyAccountViewController::loadCards()
{
    // Errors here are silent: if the card list fails, the row keeps the user's summary and no
    // alert is shown.
    api()
        .call<CardList>(QStringLiteral("100207"),
                        {{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))},
                         {QStringLiteral("psnId"), Session::psnId()}},
                        RequestScope::Errors::Silent)
        .success([this](const CardList &list) {
            m_cardModel = list;
            m_cardsLoaded = true;
            reloadTable();
        });
}

void MyAccountViewController::reloadTable()
{
    // imageLoaded can fire from the placeholder set in viewDidLoad before the table exists; this
    // guard turns such calls into no-ops.
    if (!m_tableAccount)
        return;
    // An empty header keeps a gap between the sections.
    QList<TableModel<int>::Section> sections{{QStringLiteral(""), {0, 1, 2, 3, 4}, QString()}};
    if (showsCards())
        sections.append({QStringLiteral(""), {kCardRow}, QString()});
    m_rows.setSections(sections);
    QListView *list = m_tableAccount->listView();
    // Delegates are set per flat row, so every row's delegate from an earlier layout is cleared
    // first; otherwise a row that moved would keep the head or card painter.
    for (int flat = 0; flat < m_rows.rowCount(); ++flat)
        list->setItemDelegateForRow(flat, nullptr);
    // The head row is always flat row 0; the card row's flat index comes from flatRow because it
    // depends on how the sections are laid out.
    list->setItemDelegateForRow(m_rows.flatRow(0, 0), m_headCell);
    if (showsCards())
        list->setItemDelegateForRow(m_rows.flatRow(1, 0), m_cardCell);
    // Row heights differ by delegate, so the view lays out its items again and repaints.
    list->doItemsLayout();
    list->viewport()->update();
}

QVariant MyAccountViewController::rowData(int id, int role) const
{
    // The picture is whatever the hidden view holds now: the placeholder, a downloaded picture or
    // the one just uploaded.
    if (id == 0)
        return MeHeadTableViewCell::data(m_arrayCellTitle.value(0),
                                         m_headImageView ? m_headImageView->image() : QPixmap(), role);
    if (id == kCardRow) {
        // The card list's summary once one has come, else the user's; before
        // any user, no summary: the row reads "未选择" only.
        const QJsonObject summary = m_cardsLoaded  ? m_cardModel.callDefaultCard()
                                    : m_userLoaded ? m_userModel.callDefaultCard()
                                                   : QJsonObject();
        return MyCardTableViewCell::data(MyCardTableViewCell::fromSummary(summary), role);
    }
    // Among ids 1 to 4, only the name row gets a disclosure mark, matching the change-name push in
    // didSelectRow.
    if (role == SectionedListModel::AccessoryRole)
        return int(id == 1 ? SectionedListModel::Accessory::Disclosure : SectionedListModel::Accessory::None);
    QString text;
    // No user yet: empty rows rather than the model's "未填".
    switch (m_userLoaded ? id : -1) {
    case 1:
        text = m_userModel.name;
        break;
    case 2:
        text = m_userModel.idCardWithHide();
        break;
    case 3:
        text = m_userModel.sex();
        break;
    case 4:
        text = m_userModel.phoneWithHide();
        break;
    default:
        break;
    }
    return InfoTxtTableViewCell::data({m_arrayCellTitle.value(id), text}, role);
}

void MyAccountViewController::didSelectRow(int section, int row)
{
    // Taps are matched by section and row, not by id; section 1 exists only when cards are shown.
    if (section == 1 && row == 0)
        push(std::make_unique<ChooseCardViewController>());
    else if (section == 0 && row == 0)
        ShowActionSheet();
    else if (section == 0 && row == 1)
        push(std::make_unique<ChangeNameViewController>());
}

void MyAccountViewController::ShowActionSheet()
{
    // pickFrom reads button 0 as the camera and 1 as the photo library, and ignores any other
    // index.
    auto *sheet = new ActionSheet(BundleInfo::displayName(), nullptr, QStringLiteral("取消"), QString(),
                                  {QStringLiteral("拍照"), QStringLiteral("从相册中选取")});
    sheet->setTag(1);
    sheet->setCallback([this](int index) { pickFrom(index); }, this);
    sheet->showInView(this);
}

void MyAccountViewController::pickFrom(int index)
{
    const PhotoPicker::Source source = index == 0   ? PhotoPicker::Source::Camera
                                       : index == 1 ? PhotoPicker::Source::PhotoLibrary
                                                    : PhotoPicker::Source(-1);
    if (index != 0 && index != 1)
        return;
    // An unavailable photo library ends the tap with no message; only a missing camera is alerted.
    if (!PhotoPicker::isSourceTypeAvailable(source)) {
        // Without a camera the tap would otherwise pass in silence.
        if (source == PhotoPicker::Source::Camera)
            alert(QStringLiteral("本机没有相机，无法拍照"));
        return;
    }
    PhotoPicker::pick(this, source, this, [this](const QImage &edited) { didFinishPickingImage(edited); }, {});
}

void MyAccountViewController::didFinishPickingImage(const QImage &edited)
{
    // A null image sends nothing.
    if (edited.isNull())
        return;
    const QString psnId = Session::psnId();
    api()
        .call(QStringLiteral("100205"),
              {{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))},
               {QStringLiteral("psnId"), psnId},
               {QStringLiteral("img"), QString::fromLatin1(headImageData(edited))},
               {QStringLiteral("fileName"), QStringLiteral("%1HeadImg").arg(psnId)}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this, edited] {
            // The local picture replaces the head only after the server accepts the upload; on
            // failure the old picture stays and the error is alerted.
            m_headImageView->setImage(QPixmap::fromImage(edited));
            reloadTable();
        });
}
