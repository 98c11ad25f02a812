#include "messages/MessageScreenOpener.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/AutoHide.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"

namespace {
const QString kMessageNoScreen = QStringLiteral("暂无数据");
} // namespace

ViewController *MessageScreenOpener::push(ViewController *from, const QString &className, const QVariantMap &properties,
                                          const QString &title)
{
    NavigationController *stack = from ? from->navigationController() : nullptr;
    ViewController *screen = stack ? ScreenRegistry::shared().create(className, properties) : nullptr;
    if (!screen) {
        auto *note = new AlertView(QString(), kMessageNoScreen);
        AutoHide::setWithMessage(note, kMessageNoScreen, 2.0);
        note->show();
        return nullptr;
    }
    if (!title.isNull())
        screen->setTitle(title);
    stack->pushViewController(screen, true);
    return screen;
}
