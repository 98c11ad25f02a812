#pragma once

#include "common/BaseViewController.h"

class WebView;

// The current user agreement's page, shown from sign-up and the more screen.
class ProtocolViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit ProtocolViewController(QWidget *parent = nullptr);

    WebView *webView() const { return m_webView; }

    void popToView();
    void dismissToView();

    void viewDidLoad() override;

private:
    void loadAgreement();

    WebView *m_webView = nullptr;
};
