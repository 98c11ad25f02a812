#pragma once

#include "common/BaseViewController.h"
#include "hospitals/models/ShareInfo.h"

#include <QPixmap>
#include <optional>

class QLabel;
class QPushButton;

// "软件分享": the app's download address as a QR code and the share targets
// (WeChat chat, WeChat timeline, QQ) whose client is installed and which the
// service configures (100225).
class ShareViewController : public BaseViewController
{
    Q_OBJECT
public:
    static constexpr int kQrSide = 210;

    explicit ShareViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    const ShareInfo &shareDic() const { return m_shareDic; }
    QLabel *qrCodeImageView() const { return m_qrCodeImageView; }
    QWidget *viewContainBtns() const { return m_viewContainBtns; }
    QPushButton *wxButton() const { return m_wxButton; }
    QPushButton *wxLineButton() const { return m_wxLineButton; }
    QPushButton *qqButton() const { return m_qqButton; }
    QLabel *wxLabel() const { return m_wxLabel; }
    QLabel *wxLineLabel() const { return m_wxLineLabel; }
    QLabel *qqLabel() const { return m_qqLabel; }

    void shareToWx();
    void shareToWxLine();
    void shareToQQ();

private:
    void loadShareInfo();
    void showShareInfo(const ShareInfo &info);
    void hideWeChat();
    void hideQQ();
    void updateContainer();
    // Hands the WeChat message over once the thumbnail is in hand.
    void sendToWeChat(int scene, const QString &title);
    void thumbnailArrived();

    struct PendingWeChat
    {
        int scene = 0;
        QString title;
    };
    std::optional<PendingWeChat> m_pendingWeChat;

    ShareInfo m_shareDic;
    bool m_haveInfo = false;
    QLabel *m_qrCodeImageView = nullptr;
    QWidget *m_viewContainBtns = nullptr;
    QWidget *m_wxTarget = nullptr;
    QWidget *m_wxLineTarget = nullptr;
    QWidget *m_qqTarget = nullptr;
    QPushButton *m_wxButton = nullptr;
    QPushButton *m_wxLineButton = nullptr;
    QPushButton *m_qqButton = nullptr;
    QLabel *m_wxLabel = nullptr;
    QLabel *m_wxLineLabel = nullptr;
    QLabel *m_qqLabel = nullptr;
};
