/*
 * Creates a screen by class name through ScreenRegistry and pushes it, animated, onto from's
 * navigation stack, returning it or nullptr.
 */
#include "messages/MessageScreenOpener.h"

#include "common/BaseViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"

namespace {
const QString kMessageNoScreen = QStringLiteral("暂无数据");
} // namespace

ViewController *MessageScreenOpener::push(ViewController *from, const QString &className, const QVariantMap &properties,
                                          const QString &title)
{
    NavigationController *stack = from ? from->navigationController() : nullptr;
    // Having no navigation stack counts as a screen that cannot be made.
    ViewController *screen = stack ? ScreenRegistry::shared().create(className, properties) : nullptr;
    if (!screen) {
        BaseViewController::appNotice(kMessageNoScreen, 2.0);
        return nullptr;
    }
    // Only a non-null title replaces the screen's own.
    if (!title.isNull())
        screen->setTitle(title);
    stack->pushViewController(screen, true);
    return screen;
}
