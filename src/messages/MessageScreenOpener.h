#pragma once

#include <QString>
#include <QVariantMap>

class ViewController;

// Opens the screens a message leads to by class name, pushed onto the
// stack of the screen `from`. A screen that cannot be made (not in this
// build, or refusing a property) opens nothing and says "暂无数据".
class MessageScreenOpener
{
public:
    static ViewController *push(ViewController *from, const QString &className, const QVariantMap &properties = {},
                                const QString &title = QString());
};
