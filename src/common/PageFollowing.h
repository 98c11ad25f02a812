#pragma once

#include <QList>
#include <QPointer>
#include <memory>

class BusyCover;
class QWidget;
class WebView;

// The web pages of a screen: the loads of a page it shows are its busy wait
// (from a start until the last load in flight ended), a page it loads out of
// sight shows no busy indicator, and either one that failed loads again with
// the screen's "重新加载".
class PageFollowing
{
public:
    // What a page shows decides what it may do: an address keeps the view's
    // defaults (the screen asks for the bridge where the page calls back);
    // service text runs no script and fetches nothing; a hospital's own text
    // may also load its web pictures and style sheets.
    enum class Content { Address, ServiceText, HospitalText };

    PageFollowing(QWidget *screen, BusyCover &busy);
    ~PageFollowing();
    PageFollowing(const PageFollowing &) = delete;
    PageFollowing &operator=(const PageFollowing &) = delete;

    // A page view in parent whose loads are followed (follow()).
    WebView *page(QWidget *parent, Content content);
    // The view's loads count as the screen's busy wait: from a start until
    // the last load in flight (frames load too) finished or failed.
    void follow(WebView *view);
    // A page loaded out of sight: loaded again when it failed, no busy wait.
    void keep(WebView *view);
    int loadsInFlight() const { return m_loads; }
    // Another wait the screen shows as busy (a position being found): saying
    // so twice counts once.
    void setWaiting(bool waiting);
    // The pages whose last load failed load again.
    void reloadFailed();

private:
    QWidget *m_screen;
    BusyCover &m_busy;
    int m_loads = 0;
    bool m_waiting = false;
    QList<QPointer<WebView>> m_pages;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
