#pragma once

#include "common/PaymentWindowRule.h"
#include "platform/ui/PlainLabel.h"

// The line under an unpaid order's state that shows its payment window: the
// remaining time in red before the rest in the text colour, or the timed-out
// text all in red and smaller. The text shown is kept as the "plainText"
// property. showTick() takes each tick of the screen's PaymentCountDown.
class PaymentWindowLabel : public PlainLabel
{
    Q_OBJECT
public:
    explicit PaymentWindowLabel(QWidget *parent = nullptr);

    void showTick(const PaymentWindowRule::Tick &tick);
    QString plainText() const { return property("plainText").toString(); }
};
