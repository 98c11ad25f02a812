#include "common/BaseViewController.h"

#include "common/AppUtils.h"
#include "common/RequestScope.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"

BaseViewController::BaseViewController(QWidget *parent) : ViewController(parent) {}

BaseViewController::~BaseViewController() = default;

RequestScope &BaseViewController::api()
{
    if (!m_api)
        m_api = std::make_unique<RequestScope>(this);
    return *m_api;
}

void BaseViewController::showToast(const QString &text, int hideAfterMs)
{
    endEditing();
    Toast::showDetail(this, text, hideAfterMs);
}

void BaseViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    if (m_api)
        m_api->screenDidDisappear();
}

void BaseViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    KeyboardManager &keyboard = KeyboardManager::sharedManager();
    keyboard.setEnabled(true);
    keyboard.setShouldResignOnTouchOutside(true);
    navigationItem()->setBackBarButtonItem(AppUtils::navigationBackButtonWithNoTitle());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Theme::backgroundColor());
    setPalette(palette);
}
