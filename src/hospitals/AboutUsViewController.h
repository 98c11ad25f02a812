#pragma once

#include "common/BaseViewController.h"

class WebView;

// "关于我们": the platform's own about text (10040401, kind 1), sent as HTML
// and shown as a static page.
class AboutUsViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit AboutUsViewController(QWidget *parent = nullptr);

    WebView *WebView_() const { return m_webView; }
    QString sysCode() const { return m_sysCode; }

    void viewDidLoad() override;

private:
    void loadData();

    WebView *m_webView = nullptr;
    QString m_sysCode;
};
