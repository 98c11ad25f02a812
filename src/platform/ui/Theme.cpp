/*
 * Turns the theme's roles into Qt settings. Text styles become pixel-sized copies of the
 * application font. Button, field, box and strip roles become style sheets built from colour roles
 * through css(). fill() sets a palette colour instead. Each style-sheet setter replaces the
 * widget's whole sheet, so a later setTextColor on a styled button drops the button rules.
 */
#include "platform/ui/Theme.h"

#include "platform/ui/PhoneStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

// The point size goes in as a pixel size; family and strategy come from the application font, so
// the no-shaping strategy reaches these fonts only if applyAppearance ran first.
QFont Theme::systemFont(int points, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

// A fixed size and weight per style; some sizes differ only in weight, e.g. Body and Heading are
// both 15, Heading bold.
QFont Theme::font(TextStyle style)
{
    switch (style) {
    case TextStyle::Mark:
        return systemFont(11);
    case TextStyle::Footnote:
        return systemFont(12);
    case TextStyle::Note:
        return systemFont(13);
    case TextStyle::Caption:
        return systemFont(14);
    case TextStyle::Body:
        return systemFont(15);
    case TextStyle::Heading:
        return systemFont(15, true);
    case TextStyle::Lead:
        return systemFont(16);
    case TextStyle::RowTitle:
        return systemFont(16, true);
    case TextStyle::Prominent:
        return systemFont(17);
    case TextStyle::Title:
        return systemFont(17, true);
    case TextStyle::Figure:
        return systemFont(18, true);
    case TextStyle::PhoneNumber:
        return systemFont(18);
    case TextStyle::ScreenTitle:
        return systemFont(20);
    case TextStyle::Headline:
        return systemFont(20, true);
    case TextStyle::Amount:
        return systemFont(22, true);
    case TextStyle::Display:
        return systemFont(40, true);
    }
    // Reached only for a value outside the enum, which gets the Body size.
    return systemFont(15);
}

void Theme::setTextStyle(QWidget *widget, TextStyle style, const QColor &color)
{
    // The font is set on the widget rather than in the sheet, so setTextColor can rewrite the
    // sheet without losing it.
    widget->setFont(font(style));
    setTextColor(widget, color);
}

void Theme::setTextColor(QWidget *widget, const QColor &color)
{
    // With no selector the rule also reaches the widget's children, e.g. labels inside it.
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(css(color)));
}

void Theme::setButtonStyle(QAbstractButton *button, ButtonStyle style, const QColor &tint)
{
    QString sheet;
    // Every case except Bare selects QPushButton, so on a QToolButton those rules match nothing;
    // Bare picks its selector from the button's class.
    switch (style) {
    case ButtonStyle::Filled:
        sheet = filledButtonStyle(tint);
        break;
    case ButtonStyle::Submit:
        // The appended disabled rule comes later at equal specificity, so it replaces the filled
        // style's faded tint with the grey.
        sheet = filledButtonStyle(tint)
                + QStringLiteral(" QPushButton:disabled { background: %1; }").arg(css(disabledButtonColor()));
        break;
    case ButtonStyle::Docked:
        sheet = filledButtonStyle(tint, 0);
        break;
    case ButtonStyle::Shortcut:
        sheet = filledButtonStyle(tint, 6);
        break;
    case ButtonStyle::Bordered:
        sheet = borderedButtonStyle(tint);
        break;
    case ButtonStyle::Outline:
        // A transparent fill lets a picture behind the button show through the frame.
        sheet = borderedButtonStyle(tint, cornerRadius(), Qt::transparent);
        break;
    case ButtonStyle::Plain:
        sheet = plainButtonStyle(tint);
        break;
    case ButtonStyle::Link:
        sheet = plainButtonStyle(tint) + QStringLiteral(" QPushButton { text-decoration: underline; }");
        break;
    case ButtonStyle::Toolbar:
        sheet = plainButtonStyle(tint)
                + QStringLiteral(" QPushButton:pressed { color: %1; }").arg(css(guideBarPressedColor()));
        break;
    case ButtonStyle::Bare:
        sheet = QStringLiteral("%1 { border: none; background: transparent; }")
                    .arg(qobject_cast<QToolButton *>(button) ? QStringLiteral("QToolButton")
                                                             : QStringLiteral("QPushButton"));
        break;
    case ButtonStyle::Row:
        sheet = QStringLiteral("QPushButton { background: %1; border: none; }").arg(css(cellColor()));
        break;
    case ButtonStyle::Value:
        sheet = QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; color: %1; }")
                    .arg(css(tint));
        break;
    }
    button->setStyleSheet(sheet);
}

void Theme::setButtonStyle(QAbstractButton *button, ButtonStyle style, TextStyle text, const QColor &tint)
{
    button->setFont(font(text));
    setButtonStyle(button, style, tint);
}

void Theme::setFieldStyle(QLineEdit *field, FieldStyle style)
{
    switch (style) {
    case FieldStyle::Boxed:
        field->setStyleSheet(
            QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: %3px; padding: 0 10px; }")
                .arg(css(cellColor()), css(fieldBorderColor()))
                .arg(cornerRadius()));
        break;
    case FieldStyle::Search:
        field->setStyleSheet(QStringLiteral("QLineEdit { margin: 6px 8px; padding: 4px 8px; border: 1px solid %1; "
                                            "border-radius: 14px; background: %2; }")
                                 .arg(css(fieldBorderColor()), css(cellColor())));
        break;
    }
}

namespace {

QString boxSelector(QWidget *box)
{
    // An id selector matches only the named widget, so the rule stays off the box's children; an
    // existing name is kept.
    if (box->objectName().isEmpty())
        box->setObjectName(QStringLiteral("box"));
    return QLatin1Char('#') + box->objectName();
}

} // namespace

void Theme::setBoxStyle(QWidget *box, const QColor &fill, const QColor &frame, int radius)
{
    // Each part is left out when not given; e.g. a white fill alone yields "#box { background:
    // rgba(255,255,255,255); }".
    QString rule = boxSelector(box) + QStringLiteral(" {");
    if (fill.isValid())
        rule += QStringLiteral(" background: %1;").arg(css(fill));
    if (frame.isValid())
        rule += QStringLiteral(" border: 1px solid %1;").arg(css(frame));
    if (radius > 0)
        rule += QStringLiteral(" border-radius: %1px;").arg(radius);
    box->setStyleSheet(rule + QStringLiteral(" }"));
}

void Theme::setStripStyle(QWidget *strip, const QColor &fill, const QColor &lines)
{
    // A plain widget paints a style sheet's background and lines only with this.
    strip->setAttribute(Qt::WA_StyledBackground);
    QString rule = boxSelector(strip) + QStringLiteral(" {");
    if (fill.isValid())
        rule += QStringLiteral(" background: %1;").arg(css(fill));
    // The one argument fills both %1 places, giving the top and bottom lines the same colour.
    strip->setStyleSheet(rule
                         + QStringLiteral(" border-top: 1px solid %1; border-bottom: 1px solid %1; }").arg(css(lines)));
}

QString Theme::css(const QColor &color)
{
    // Alpha goes in as 0–255, so a translucent role keeps it: hairlineColor becomes
    // rgba(0,0,0,77).
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QString Theme::filledButtonStyle(const QColor &fill, int radius)
{
    // Pressed darkens the fill by a factor of 115: themeColor's value drops from 207 to about 180.
    // Disabled keeps the fill's red, green and blue at alpha 110.
    return QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: %2px; }"
                          " QPushButton:pressed { background: %3; }"
                          " QPushButton:disabled { background: %4; }")
        .arg(css(fill))
        .arg(radius)
        .arg(css(fill.darker(115)))
        .arg(css(QColor(fill.red(), fill.green(), fill.blue(), 110)));
}

QString Theme::borderedButtonStyle(const QColor &tint, int radius, const QColor &fill)
{
    // The tint's %1 colours both the title and the frame.
    return QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %1; border-radius: %3px; }")
        .arg(css(tint), css(fill))
        .arg(radius);
}

QString Theme::borderedBarButtonStyle()
{
    // Disabled keeps the frame but fades title and frame to white at alpha 110.
    return QStringLiteral("QToolButton { color: %1; background: transparent; border: 1px solid %1; border-radius: 5px;"
                          " padding: 2px 8px; }"
                          "QToolButton:disabled { color: %2; border-color: %2; }")
        .arg(css(barTextColor()), css(QColor(255, 255, 255, 110)));
}

QString Theme::plainButtonStyle(const QColor &text)
{
    return QStringLiteral("QPushButton { color: %1; background: transparent; border: none; }").arg(css(text));
}

void Theme::fill(QWidget *widget, const QColor &color)
{
    // Without auto-fill the widget would not paint the palette's window colour, and the parent
    // would show through.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

void Theme::applyAppearance(QApplication &app)
{
    // Before the palette: a new style brings its own.
    if (!qobject_cast<PhoneStyle *>(app.style()))
        QApplication::setStyle(new PhoneStyle);
    QPalette palette = app.palette();
    // Highlight colours text selections in fields; selected text turns white.
    palette.setColor(QPalette::Highlight, themeColor());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    app.setPalette(palette);
    // Chinese text needs no shaping: drawn straight from the font's tables it
    // looks the same, without the font's layout tables loaded and kept
    // (only kerning between Latin letters is left out).
    QFont font = app.font();
    // Set on a copy and installed application-wide, so fonts later taken from QApplication::font()
    // carry the strategy.
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}
