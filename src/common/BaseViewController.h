#pragma once

#include "platform/ui/ViewController.h"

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

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    std::unique_ptr<RequestScope> m_api;
};
