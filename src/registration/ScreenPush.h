#pragma once

#include <QString>
#include <QVariantMap>

class BaseViewController;

// Opens a screen named in a table over from: created by class name with the
// properties (and the title, when one is given), pushed animated. A screen
// nobody registered, or no stack to push on, shows "暂无数据" instead.
class ScreenPush
{
public:
    static bool push(BaseViewController *from, const QString &className, const QVariantMap &properties = {},
                     const QString &title = QString());
};
