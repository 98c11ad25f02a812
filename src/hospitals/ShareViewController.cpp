/*
 * Software share screen: a QR code of the download address sits above buttons for WeChat friends,
 * the WeChat timeline and QQ. viewDidLoad builds the page, hides targets whose client is not
 * installed, and asks for the share information (100225, shareSource 5). The answer draws the QR
 * code, hides targets with no service account, registers the app ids and starts fetching the
 * thumbnail picture. A WeChat tap stores one pending send in m_pendingWeChat, and thumbnailArrived
 * sends it once the picture fetch has ended. A QQ tap sends at once, passing the picture's
 * address.
 */
#include "hospitals/ShareViewController.h"

#include "common/RequestScope.h"
#include "hospitals/models/ShareAccounts.h"
#include "platform/clients/QQShare.h"
#include "platform/clients/WeChatShare.h"
#include "platform/foundation/WebAddress.h"
#include "platform/qr/QrCodeImage.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTargetSide = 56;

// Builds one share target: a flat square icon button over a caption. Both are handed back through
// the out-parameters so the caller can name, connect and later hide them.
QWidget *target(QWidget *parent, const QString &picture, const QString &caption, QPushButton **button, QLabel **label)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(6);
    *button = new QPushButton(box);
    (*button)->setFlat(true);
    (*button)->setCursor(Qt::PointingHandCursor);
    (*button)->setFixedSize(kTargetSide, kTargetSide);
    (*button)->setIcon(SvgImage::icon(picture, QSize(kTargetSide, kTargetSide)));
    (*button)->setIconSize(QSize(kTargetSide, kTargetSide));
    Theme::setButtonStyle(*button, ButtonStyle::Bare);
    *label = new PlainLabel(caption, box);
    (*label)->setAlignment(Qt::AlignCenter);
    (*label)->setFont(Theme::font(TextStyle::Note));
    layout->addWidget(*button, 0, Qt::AlignHCenter);
    layout->addWidget(*label);
    return box;
}
} // namespace

ShareViewController::ShareViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("ShareViewController"));
}

void ShareViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("软件分享"));
    Theme::fill(this, Theme::cellColor());

    m_qrCodeImageView = new PlainLabel(this);
    m_qrCodeImageView->setObjectName(QStringLiteral("qrCodeImageView"));
    // The same kQrSide is the size asked of the QR image.
    m_qrCodeImageView->setFixedSize(kQrSide, kQrSide);
    QLabel *hint = new PlainLabel(QStringLiteral("扫描二维码，下载掌上医院"), this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFont(Theme::font(TextStyle::Caption));

    m_viewContainBtns = new QWidget(this);
    m_viewContainBtns->setObjectName(QStringLiteral("viewContainBtns"));
    auto *targets = new QHBoxLayout(m_viewContainBtns);
    targets->setContentsMargins(0, 0, 0, 0);
    targets->setSpacing(0);
    targets->addStretch(1);
    m_wxTarget = target(m_viewContainBtns, QStringLiteral(":/images/shareWeChat.svg"), QStringLiteral("微信好友"),
                        &m_wxButton, &m_wxLabel);
    m_wxLineTarget = target(m_viewContainBtns, QStringLiteral(":/images/shareWeChatTimeline.svg"),
                            QStringLiteral("朋友圈"), &m_wxLineButton, &m_wxLineLabel);
    m_qqTarget = target(m_viewContainBtns, QStringLiteral(":/images/shareQQ.svg"), QStringLiteral("QQ"), &m_qqButton,
                        &m_qqLabel);
    // Names are set here because target() creates the buttons.
    m_wxButton->setObjectName(QStringLiteral("wxButton"));
    m_wxLineButton->setObjectName(QStringLiteral("wxLineButton"));
    m_qqButton->setObjectName(QStringLiteral("qqButton"));
    targets->addWidget(m_wxTarget);
    targets->addWidget(m_wxLineTarget);
    targets->addWidget(m_qqTarget);
    targets->addStretch(1);
    connect(m_wxButton, &QPushButton::clicked, this, &ShareViewController::shareToWx);
    connect(m_wxLineButton, &QPushButton::clicked, this, &ShareViewController::shareToWxLine);
    connect(m_qqButton, &QPushButton::clicked, this, &ShareViewController::shareToQQ);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 50, 0, 30);
    layout->setSpacing(16);
    layout->addWidget(m_qrCodeImageView, 0, Qt::AlignHCenter);
    layout->addWidget(hint);
    layout->addStretch(1);
    layout->addWidget(m_viewContainBtns);

    // Targets whose client is missing leave the page at once.
    if (!WeChatShare::shared().isWXAppInstalled())
        hideWeChat();
    if (!QQShare::shared().isQQInstalled())
        hideQQ();
    // The whole row is hidden only when neither client is installed; otherwise it stays, even if
    // targets were hidden earlier.
    updateContainer();
    loadShareInfo();
}

void ShareViewController::loadShareInfo()
{
    api()
        .call<ShareInfo>(QStringLiteral("100225"), {{QStringLiteral("shareSource"), QStringLiteral("5")}},
                         RequestScope::Errors::Silent)
        .busy()
        .success([this](const ShareInfo &info) { showShareInfo(info); });
}

void ShareViewController::showShareInfo(const ShareInfo &info)
{
    m_shareDic = info;
    // From here on the send methods act; before this they return at once.
    m_haveInfo = true;
    // The QR code encodes the download address.
    const QImage code = QrCodeImage::create(m_shareDic.downloadUrl, kQrSide);
    m_qrCodeImageView->setPixmap(QPixmap::fromImage(code));
    auto *shadow = new QGraphicsDropShadowEffect(m_qrCodeImageView);
    shadow->setColor(Theme::dimColor(77));
    shadow->setBlurRadius(2);
    shadow->setOffset(0, 0);
    m_qrCodeImageView->setGraphicsEffect(shadow);

    // Targets are hidden again when the service has no account for them, even if their client is
    // installed.
    const ShareAccounts accounts = ShareAccounts::fromAccounts(m_shareDic.accountInfo);
    if (!accounts.hasWeChat)
        hideWeChat();
    if (!accounts.hasQQ)
        hideQQ();
    updateContainer();
    // An empty id is not registered: later sends would go out under no app.
    if (!accounts.weChatId.isEmpty())
        WeChatShare::shared().registerApp(accounts.weChatId);
    if (!accounts.qqId.isEmpty())
        QQShare::shared().registerApp(accounts.qqId);

    // The thumbnail is fetched now so that it is in hand when a target is tapped.
    const QUrl picture = WebAddress::fromServiceText(m_shareDic.shareUrl);
    if (picture.isValid())
        RemoteImageView::cachedPixmap(picture.toString(), this, [this] { thumbnailArrived(); });
}

void ShareViewController::hideWeChat()
{
    // Both WeChat targets use one client, so they hide together; their captions are emptied too.
    m_wxTarget->hide();
    m_wxLineTarget->hide();
    m_wxLabel->setText(QString());
    m_wxLineLabel->setText(QString());
}

void ShareViewController::hideQQ()
{
    m_qqTarget->hide();
    m_qqLabel->setText(QString());
}

void ShareViewController::updateContainer()
{
    const bool weChat = WeChatShare::shared().isWXAppInstalled();
    const bool qq = QQShare::shared().isQQInstalled();
    if (!weChat && !qq)
        m_viewContainBtns->hide();
}

void ShareViewController::sendToWeChat(int scene, const QString &title)
{
    // Nothing to share before the share information has come.
    if (!m_haveInfo)
        return;
    // A second tap before the thumbnail arrives replaces the first, so only the latest send goes
    // out.
    m_pendingWeChat = PendingWeChat{scene, title};
    const QUrl picture = WebAddress::fromServiceText(m_shareDic.shareUrl);
    // With no valid picture address the send goes out at once, without a thumbnail.
    if (!picture.isValid()) {
        thumbnailArrived();
        return;
    }
    // In hand: sent now; otherwise once the fetch (this one or the first one) ends, picture or not.
    if (!RemoteImageView::cachedPixmap(picture.toString(), this, [this] { thumbnailArrived(); }).isNull())
        thumbnailArrived();
}

void ShareViewController::thumbnailArrived()
{
    // Callbacks that find nothing pending, such as the fetch started by showShareInfo, do nothing.
    if (!m_pendingWeChat)
        return;
    const PendingWeChat pending = *m_pendingWeChat;
    // Cleared before sending, so a second callback for the same picture finds nothing pending.
    m_pendingWeChat.reset();
    const QUrl picture = WebAddress::fromServiceText(m_shareDic.shareUrl);
    const QPixmap thumbnail =
        picture.isValid() ? RemoteImageView::cachedPixmap(picture.toString(), this, [] {}) : QPixmap();
    WeChatShare::shared().sendWebPage(
        {pending.title, m_shareDic.shareSubject, thumbnail.toImage(), m_shareDic.downloadUrl},
        WeChatShare::Scene(pending.scene));
}

void ShareViewController::shareToWx()
{
    // A chat send is titled with shareContent, while a timeline send is titled with shareSubject.
    sendToWeChat(int(WeChatShare::Scene::Session), m_shareDic.shareContent);
}

void ShareViewController::shareToWxLine()
{
    sendToWeChat(int(WeChatShare::Scene::Timeline), m_shareDic.shareSubject);
}

void ShareViewController::shareToQQ()
{
    // A QQ send waits for nothing but the share information.
    if (!m_haveInfo)
        return;
    // QQ fetches the preview itself: only a web address is handed over.
    QQShare::shared().sendNews({m_shareDic.downloadUrl, m_shareDic.shareContent, m_shareDic.shareSubject,
                                WebAddress::fromServiceText(m_shareDic.shareUrl).toString()});
}
