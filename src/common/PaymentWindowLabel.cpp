/*
 * Renders a payment-window tick as rich text: the remaining-time prefix in red and the rest in the
 * text colour, or the whole timed-out text in red.
 */
#include "common/PaymentWindowLabel.h"

#include "platform/ui/Theme.h"

namespace {
QString colouredSpan(const QString &text, const QColor &color)
{
    // The text is escaped before it goes into the span, so the rich text holds no markup but the
    // spans made here.
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(color.name(), text.toHtmlEscaped());
}
} // namespace

PaymentWindowLabel::PaymentWindowLabel(QWidget *parent) : PlainLabel(parent)
{
    setObjectName(QStringLiteral("warningLabel"));
    // Built here from escaped parts only.
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
}

void PaymentWindowLabel::showTick(const PaymentWindowRule::Tick &tick)
{
    if (tick.timedOut) {
        setFont(Theme::font(TextStyle::Footnote));
        setText(colouredSpan(tick.text, Theme::systemRedColor()));
    } else {
        setFont(Theme::font(TextStyle::Caption));
        // highlighted splits the text. With 6, "29分59秒" goes red and "后未支付订单将失效！" takes the text
        // colour.
        setText(colouredSpan(tick.text.left(tick.highlighted), Theme::systemRedColor())
                + colouredSpan(tick.text.mid(tick.highlighted), Theme::textColor()));
    }
    setProperty("plainText", tick.text);
}
