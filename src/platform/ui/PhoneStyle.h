#pragma once

#include <QProxyStyle>

// The app's widget style: Fusion with a phone's scroll bars, a thin handle
// over the content that shows while scrolling, without arrow buttons and
// without taking width from the screen.
class PhoneStyle : public QProxyStyle
{
    Q_OBJECT
public:
    PhoneStyle();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
