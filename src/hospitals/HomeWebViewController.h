#pragma once

#include "common/BaseViewController.h"

#include <QPointer>
#include <QString>

class WebProgressBar;
class WebView;

// A hospital web page inside the app (web tiles, the drug catalogue): full
// screen under a theme-coloured strip with the navigation bar hidden; the
// page closes the screen by calling iosBack(). Only web addresses load.
class HomeWebViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString strWebAdd READ strWebAdd WRITE setStrWebAdd)
    Q_PROPERTY(bool ifWeChat READ ifWeChat WRITE setIfWeChat)
public:
    static constexpr int kStripHeight = 20;

    explicit HomeWebViewController(QWidget *parent = nullptr);

    QString strWebAdd() const { return m_strWebAdd; }
    void setStrWebAdd(const QString &address) { m_strWebAdd = address; }
    bool ifWeChat() const { return m_ifWeChat; }
    void setIfWeChat(bool ifWeChat) { m_ifWeChat = ifWeChat; }

    WebView *webView() const { return m_webView; }
    QWidget *statusStrip() const { return m_strip; }
    // The load progress on the navigation bar's bottom edge while the screen is shown.
    WebProgressBar *progressBar() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Back inside the page once it has left the start address, else closes the screen.
    void back();
    void backToRoot();
    // The page's own way out.
    void iosBack();

    void webViewDidFinishLoad();
    void webViewDidFailLoad();

private:
    // The page fills the screen while a page can be shown; without one the
    // bar stays so the user has a way back.
    bool hidesBar() const;
    void setBarHidden(bool hidden);
    void rebuildLeftItems();

    QString m_strWebAdd;
    bool m_ifWeChat = false;
    bool m_failed = false;
    WebView *m_webView = nullptr;
    QWidget *m_strip = nullptr;
    QPointer<WebProgressBar> m_progressBar;
};
