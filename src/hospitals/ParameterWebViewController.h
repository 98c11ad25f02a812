#pragma once

#include "common/BaseViewController.h"

class WebView;

// A page whose address is a per-hospital parameter, under the screen's own
// title. Its back step goes back inside the page only on a news detail page.
class ParameterWebViewController : public BaseViewController
{
    Q_OBJECT
public:
    WebView *webView() const { return m_webView; }
    // The address the parameter gives, empty when it is not a web address.
    QUrl pageAddress() const;

    void viewDidLoad() override;
    void back();

protected:
    ParameterWebViewController(const QString &title, const QString &parameterCode, QWidget *parent);

private:
    QString m_fixedTitle;
    QString m_parameterCode;
    WebView *m_webView = nullptr;
};
