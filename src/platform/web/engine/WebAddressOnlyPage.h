#pragma once

#include <QWebEnginePage>
#include <functional>

// A page whose main frame goes only to web addresses (http, https): a link
// or script cannot take it to a file, a javascript: or data: address, or an
// app's own scheme. The app's own loads of a text (data:) and the blank page
// are the only other documents it shows.
class WebAddressOnlyPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

    static bool allows(const QUrl &url, NavigationType type, bool isMainFrame);
    // Followed links of the main frame go to handler instead of the page.
    void setLinkHandler(std::function<void(const QUrl &url)> handler) { m_linkHandler = std::move(handler); }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    std::function<void(const QUrl &url)> m_linkHandler;
};
