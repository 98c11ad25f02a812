#include "common/BaseViewController.h"

#include "common/AppUtils.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"

BaseViewController::BaseViewController(QWidget *parent) : ViewController(parent) {}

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
