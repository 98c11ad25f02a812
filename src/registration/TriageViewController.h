#pragma once

#include "common/BaseViewController.h"

#include <QUrl>
#include <QVariantList>

class WebView;

// The platform's triage page: the patient finds the department for a
// complaint. The page calls "iosBack" to close the screen and "returnDept"
// with a department, which becomes the chosen department and leads on: to
// the region's doctors of that department, or in the single-hospital build
// to the notice page. The navigation bar is hidden while the page shows;
// a page that failed to load gives it back, so the screen can be left.
class TriageViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit TriageViewController(QWidget *parent = nullptr);

    // The page on the service root: by system code in the region build, by
    // the chosen hospital in the single-hospital build (appMode 1).
    static QUrl pageAddress(int appMode, const QString &serviceRoot, const QString &sysCode, const QString &hosId);

    QString urlString() const { return m_urlString; }
    WebView *webView() const { return m_webView; }
    QWidget *viewStatus() const { return m_viewStatus; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void returnDept(const QVariantList &arguments);
    void iosBack();

private:
    // The page hides the navigation bar (and shows the status strip) while it is on top.
    void showPageChrome(bool pageShown);

    bool m_pageShown = true;
    bool m_onTop = false;
    QString m_urlString;
    WebView *m_webView = nullptr;
    QWidget *m_viewStatus = nullptr;
};
