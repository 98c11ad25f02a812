#pragma once

#include "common/BaseViewController.h"
#include "common/RequestScope.h"

class QPushButton;
class QVBoxLayout;
class WebView;

// A notice the patient agrees to before going on (the registration notice,
// the checkup purchase notice): the hospital's text as a page that runs
// nothing and calls nothing back, and under it "我已阅读并同意以上声明", a
// box each tap ticks or clears. The screen adds what goes above the page and
// its buttons below, in noticeLayout(), after this viewDidLoad().
class AgreeNoticeViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit AgreeNoticeViewController(RequestScope::PageContent content, QWidget *parent = nullptr);

    void viewDidLoad() override;

    bool isAgree() const { return m_isAgree; }
    WebView *webView() const { return m_webView; }
    QPushButton *agreeButton() const { return m_agreeButton; }

    void agreeButtonAction();

protected:
    // Page and agree box, in order; insert above the page at 0.
    QVBoxLayout *noticeLayout() const { return m_layout; }
    void showNotice(const QString &html);

private:
    RequestScope::PageContent m_content;
    bool m_isAgree = false;
    QVBoxLayout *m_layout = nullptr;
    WebView *m_webView = nullptr;
    QPushButton *m_agreeButton = nullptr;
};
