#include "platform/ui/PhoneStyle.h"

#include <QStyleFactory>

PhoneStyle::PhoneStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{ }

int PhoneStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    // Fusion draws transient bars thin and without arrows, fades them out
    // when scrolling stops, and lays them over the viewport.
    if (hint == SH_ScrollBar_Transient)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
