#pragma once

#include "platform/ui/ViewController.h"

#include <QVariantMap>

#include <memory>

class RequestScope;

// Base of every screen: keyboard handling, a back item without text for the
// next screen, the common background, and the screen's service calls.
class BaseViewController : public ViewController
{
    Q_OBJECT
public:
    explicit BaseViewController(QWidget *parent = nullptr);
    ~BaseViewController() override;

    // The service calls this screen owns; they end with it.
    RequestScope &api();
    // A text toast over the screen; ends editing first.
    void showToast(const QString &text, int hideAfterMs = 3000);
    // Makes the screen registered under className and pushes it. A screen
    // this build has not (or that refuses a property) opens nothing and the
    // toast says "暂无数据"; returns the pushed screen or nullptr. A title that
    // is not null replaces the screen's own.
    ViewController *pushScreen(const QString &className, const QVariantMap &properties = {},
                               const QString &title = QString());
    // An alert titled with the app's name and "确定" that closes this screen.
    void alertThenClose(const QString &message);

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    std::unique_ptr<RequestScope> m_api;
};
