#include "common/BaseViewController.h"

#include "common/AppUtils.h"
#include "common/RequestScope.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenRegistry.h"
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

ViewController *BaseViewController::pushScreen(const QString &className, const QVariantMap &properties,
                                               const QString &title)
{
    NavigationController *nav = navigationController();
    ViewController *next = nav ? ScreenRegistry::shared().create(className, properties) : nullptr;
    if (!next) {
        showToast(QStringLiteral("暂无数据"));
        return nullptr;
    }
    if (!title.isNull())
        next->setTitle(title);
    nav->pushViewController(next, true);
    return next;
}

void BaseViewController::alertThenClose(const QString &message)
{
    auto *alert = new AlertView(BundleInfo::displayName(), message, nullptr, QStringLiteral("确定"));
    alert->setCallback(
        [this](int) {
            if (NavigationController *nav = navigationController())
                nav->popViewControllerAnimated(true);
        },
        this);
    alert->show();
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
