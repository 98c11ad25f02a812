/*
 * Turns a class name into a pushed screen. The name and properties go to the shared registry, and
 * the result is pushed on the source screen's navigation stack. The return value tells the caller
 * whether a push happened.
 */
#include "registration/ScreenPush.h"

#include "common/BaseViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"

bool ScreenPush::push(BaseViewController *from, const QString &className, const QVariantMap &properties,
                      const QString &title)
{
    ViewController *next = ScreenRegistry::shared().create(className, properties);
    NavigationController *nav = from->navigationController();
    if (!next || !nav) {
        // A screen that was created but has nowhere to go is freed here. Deleting a null pointer
        // does nothing.
        delete next;
        from->showToast(QStringLiteral("暂无数据"));
        return false;
    }
    if (!title.isNull())
        next->setTitle(title);
    nav->pushViewController(next, true);
    return true;
}
