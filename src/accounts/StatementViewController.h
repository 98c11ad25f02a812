#pragma once

#include "common/BaseViewController.h"

class WebView;

// The service agreement's text, sent by the service as HTML and shown as a
// static page: no scripts run and nothing is fetched from elsewhere.
class StatementViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit StatementViewController(QWidget *parent = nullptr);

    WebView *webView() const { return m_webView; }

    void loadData();

    void viewDidLoad() override;

private:
    WebView *m_webView = nullptr;
};
