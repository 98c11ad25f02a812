#pragma once

#include <QWebEnginePage>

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

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
