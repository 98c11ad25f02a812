#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>

class QAbstractButton;
class QApplication;
class QLineEdit;
class QWidget;

// What a text is for. Each style is one size and weight; its colour is a
// colour role of its own.
enum class TextStyle {
    Mark,        // a badge or a time inside a row
    Footnote,    // dates and counts beside a row's text, a report's declaration
    Note,        // a note under a form, a row's further lines
    Caption,     // a caption beside its value, a row's second line, a small button
    Body,        // labels, fields and a row's text
    Heading,     // a heading inside a screen
    Lead,        // a row's title, a message's text, the action buttons at a screen's foot
    RowTitle,    // the name that heads a row (a doctor, a card, an order)
    Prominent,   // a form's main button, a dialog's title and buttons, a line that leads a block (a price, a name)
    Title,       // a notice's title, the person on a card row, a checkup's price
    Figure,      // a name or number read at a glance (a doctor on his header, a package, a number to take, a total)
    PhoneNumber, // a phone number to call (the contact panel's, underlined by the panel)
    ScreenTitle, // a navigation bar's title, the guide's way in
    Headline,    // an order's state, a queue number
    Amount,      // an amount paid or to pay
    Display,     // the number a booking got
};

// What a button is for; its tint is a colour role.
enum class ButtonStyle {
    Filled,   // white title on the tint: a screen's action
    Submit,   // Filled, grey while the form it sends is incomplete
    Docked,   // Filled with square corners, against a field or a screen's edge
    Shortcut, // Filled with rounder corners: the home's shortcuts
    Bordered, // the tint's title and frame on white: the action beside a filled one
    Outline,  // the tint's title and frame over a picture
    Plain,    // the tint's title alone
    Link,     // Plain, underlined
    Toolbar,  // the tint's title on the bar at a screen's foot, darker while pressed
    Bare,     // no frame and no fill: a picture, or a title in the palette's colour
    Row,      // a row or tile on the cell colour that opens a chooser or a list; a title in the palette's colour
    Value,    // a value beside its title that a tap changes: the tint's text, left-aligned, no frame or fill
};

// How a text field is framed.
enum class FieldStyle {
    Boxed,  // a white box with a frame and rounded corners
    Search, // the rounded search field over a list
};

// The app's look in one place, its style file: colour roles, text styles,
// button, field and box styles, and the distances that recur. Screens name
// what a text, a button or a distance is for; the values live here.
class Theme
{
public:
    // Bars, tints and the screens' background.
    static QColor themeColor() { return QColor(0, 156, 207); }
    static QColor themePressedColor() { return QColor(0, 130, 175); }
    static QColor backgroundColor() { return QColor(231, 230, 226); }
    static QColor barTextColor() { return Qt::white; }
    static QColor systemTintColor() { return QColor(0, 122, 255); }
    static QColor unselectedTabColor() { return QColor(146, 146, 146); }
    static QColor tabBarColor() { return QColor(248, 248, 248); }
    static QColor tabBarBorderColor() { return QColor(178, 178, 178); }

    // Texts.
    static QColor textColor() { return QColor(51, 51, 51); }
    static QColor captionTextColor() { return QColor(80, 80, 80); }
    static QColor secondaryTextColor() { return QColor(102, 102, 102); }
    static QColor mutedTextColor() { return QColor(119, 119, 119); }
    static QColor detailTextColor() { return QColor(142, 142, 147); }
    static QColor placeholderTextColor() { return QColor(153, 153, 153); }
    // A name or label that stands out from the text around it (a switched-on reminder's drug).
    static QColor emphasisTextColor() { return QColor(70, 70, 70); }
    // A read-only value beside its title.
    static QColor valueTextColor() { return QColor(151, 151, 151); }
    // Texts of something switched off or already past.
    static QColor inactiveTextColor() { return QColor(187, 187, 187); }

    // Lines, surfaces and marks.
    static QColor separatorColor() { return QColor(224, 224, 224); }
    // A black line thinner than a pixel, drawn on one pixel.
    static QColor hairlineColor() { return QColor(0, 0, 0, 77); }
    static QColor fieldBorderColor() { return QColor(208, 208, 208); }
    static QColor disclosureColor() { return QColor(199, 199, 204); }
    // The lines framing a question's panel in a form.
    static QColor panelLineColor() { return QColor(203, 203, 203); }
    // The frame of a text box for a long answer, and a note under a form.
    static QColor answerBorderColor() { return QColor(149, 149, 149); }
    static QColor noteTextColor() { return QColor(130, 130, 130); }
    // The chosen row of a single-choice list.
    static QColor chosenRowColor() { return QColor(218, 240, 243); }
    // A chosen option of a questionnaire.
    static QColor chosenOptionColor() { return QColor(205, 235, 245); }
    static QColor cellColor() { return Qt::white; }
    static QColor sectionHeaderColor() { return QColor(240, 240, 240); }
    static QColor panelColor() { return QColor(247, 247, 247); }
    // An unchosen item of a filter grid (its text is emphasisTextColor).
    static QColor filterItemColor() { return QColor(230, 230, 230); }
    // The row behind the expert tiles of a schedule.
    static QColor expertRowColor() { return QColor(238, 238, 238); }
    // The strip of type tabs above the news and information pages.
    static QColor tabStripColor() { return QColor(221, 221, 221); }
    static QColor dimmedCoverColor() { return QColor(255, 255, 255, 150); }
    static QColor pageIndicatorColor() { return QColor(200, 200, 200); }
    static QColor destructiveColor() { return QColor(230, 76, 60); }
    static QColor systemRedColor() { return QColor(255, 59, 48); }
    // The unread count's circle on a message row, and the frame around a message.
    static QColor unreadBadgeColor() { return QColor(255, 0, 0); }
    static QColor messageFrameColor() { return QColor(203, 203, 203); }
    static QColor alertAccentColor() { return QColor(235, 45, 14); }
    static QColor closedMarkColor() { return QColor(178, 178, 178); }
    static QColor chosenTextColor() { return QColor(33, 194, 167); }
    // A button that is counting down before it can be pressed again.
    static QColor waitingColor() { return QColor(187, 187, 187); }
    // Black at the given alpha: the layer behind alerts and drop-downs, and shadows.
    static QColor dimColor(int alpha) { return QColor(0, 0, 0, alpha); }

    // The sign-in and consent screens' own lighter palette.
    static QColor signInBackgroundColor() { return QColor(241, 249, 254); }
    static QColor signInTintColor() { return QColor(2, 158, 212); }
    static QColor signInBorderColor() { return QColor(192, 231, 254); }
    // A form's submit button while the form is incomplete.
    static QColor disabledButtonColor() { return QColor(187, 187, 187); }

    // The booking road: department groups, doctor rows and their booking button.
    static QColor departmentGroupColor() { return QColor(225, 224, 219); }
    static QColor departmentGroupTextColor() { return QColor(129, 129, 129); }
    static QColor chosenGroupTextColor() { return Qt::black; }
    static QColor doctorSectionTextColor() { return QColor(70, 70, 70); }
    static QColor bookButtonColor() { return QColor(96, 185, 50); }
    static QColor bookButtonFullColor() { return Qt::red; }
    static QColor bookButtonWaitingColor() { return QColor(18, 127, 190); }
    // Lab results: normal, below and above the reference range; report day headers.
    static QColor resultNormalColor() { return QColor(0, 0, 0); }
    static QColor resultLowColor() { return QColor(0, 0, 255); }
    static QColor resultHighColor() { return QColor(255, 0, 0); }
    static QColor reportDayHeaderColor() { return QColor(178, 178, 178); }
    static QColor scanMaskColor() { return QColor(0, 0, 0, 128); }
    // A value the user has not chosen yet (the report form's hospital).
    static QColor unchosenValueColor() { return QColor(222, 222, 222); }

    // The hospital guide and its map page: the level badge text, the tab rules,
    // the booking bar's pressed title and the radius panel's buttons.
    static QColor hospitalLevelColor() { return QColor(223, 115, 29); }
    static QColor guideRuleColor() { return QColor(239, 238, 236); }
    static QColor guideBarPressedColor() { return QColor(11, 81, 105); }
    static QColor pickerBarButtonColor() { return QColor(34, 118, 214); }
    // The parking list's notice under the floors.
    static QColor parkingNoticeColor() { return QColor(119, 117, 118); }
    // The health record: the kind of a visit, the timeline, the grey strips of its lists, the prescription's captions.
    static QColor visitTypeColor() { return QColor(218, 165, 57); }
    static QColor timelineColor() { return QColor(17, 138, 196); }
    static QColor healthStripColor() { return QColor(196, 196, 196); }
    // The titles on those strips: dark, white does not read on the light grey.
    static QColor healthStripTextColor() { return QColor(51, 51, 51); }
    static QColor prescriptionCaptionColor() { return QColor(160, 160, 160); }
    // Visit day: the check-in button before and after check-in, the result message.
    static QColor checkInButtonColor() { return QColor(112, 193, 65); }
    static QColor checkedInColor() { return QColor(255, 134, 1); }
    // Schedule buttons of the doctor screen, the price of the booking screens.
    static QColor scheduleOpenColor() { return QColor(112, 193, 64); }
    static QColor scheduleFullColor() { return QColor(218, 38, 39); }
    static QColor priceAmountColor() { return QColor(0, 0, 255); }
    static QColor feeAmountColor() { return QColor(0, 102, 255); }
    static QColor bookingNoteColor() { return Qt::red; }
    // Checkups: the chosen category row, the unchosen first-level rows, the package price and its unit.
    static QColor checkupCategoryColor() { return QColor(65, 188, 229); }
    static QColor checkupCategoryTextColor() { return QColor(150, 150, 150); }
    static QColor checkupPriceColor() { return QColor(1, 102, 255); }
    static QColor checkupUnitColor() { return QColor(120, 120, 120); }
    static QColor checkupTileBorderColor() { return QColor(181, 181, 181); }
    // An outpatient charge still to pay.
    static QColor unpaidTextColor() { return QColor(199, 1, 0); }
    // Inpatient expenses: the dashed rule under a sheet's total, an open category.
    static QColor dashedRuleColor() { return QColor(112, 112, 112); }
    static QColor openCategoryColor() { return QColor(245, 245, 245); }

    // Sizes are in points; one point is one pixel of the phone-sized window.
    static QFont font(TextStyle style);
    // A computed size (a text shrunk to fit); fixed sizes are text styles.
    static QFont systemFont(int points, bool bold = false);
    static QFont titleFont() { return font(TextStyle::ScreenTitle); }
    static QFont barButtonFont() { return systemFont(16); }

    // A label's (or field's) font and text colour.
    static void setTextStyle(QWidget *widget, TextStyle style, const QColor &color);
    // Only the text colour, for a text whose colour follows a state.
    static void setTextColor(QWidget *widget, const QColor &color);

    // A button's look by role; with a text style, its title's font too.
    static void setButtonStyle(QAbstractButton *button, ButtonStyle style, const QColor &tint = themeColor());
    static void setButtonStyle(QAbstractButton *button, ButtonStyle style, TextStyle text,
                               const QColor &tint = themeColor());
    static void setFieldStyle(QLineEdit *field, FieldStyle style);
    // A box on a fill (none when invalid) framed by a one-point line (none
    // when invalid), with rounded corners. Names the box if it has no name:
    // the style sheet must not reach its children.
    static void setBoxStyle(QWidget *box, const QColor &fill, const QColor &frame = QColor(), int radius = 0);
    // A strip between a line above and a line below, on a fill (none when invalid).
    static void setStripStyle(QWidget *strip, const QColor &fill, const QColor &lines);

    // Distances that recur, in points.
    static constexpr int rowHeight() { return 44; }    // a list or form row, a field, a full-width button or bar
    static constexpr int buttonHeight() { return 42; } // the action buttons at a screen's foot
    static constexpr int sideMargin() { return 15; }   // content from a screen's sides
    static constexpr int blockGap() { return 10; }     // between a screen's blocks, and under its bar
    static constexpr int cornerRadius() { return 5; }  // buttons, fields and boxes
    static constexpr int popupRadius() { return 10; }  // a panel over the dimmed screen
    static QMargins sideMargins(int top = 0, int bottom = 0) { return {sideMargin(), top, sideMargin(), bottom}; }

    // Button styles: a filled button, a bordered one and a plain text one.
    static QString filledButtonStyle(const QColor &fill, int radius = 5);
    static QString borderedButtonStyle(const QColor &tint, int radius = 5, const QColor &fill = Qt::white);
    static QString plainButtonStyle(const QColor &text);
    // The bordered look of a navigation bar button: bar text colour on the bar.
    static QString borderedBarButtonStyle();
    // A style sheet colour value (rgba(), so a colour keeps its alpha).
    static QString css(const QColor &color);

    // Fills a widget with a colour role (a screen's background).
    static void fill(QWidget *widget, const QColor &color);

    // Text fields take the theme colour as their tint (caret and selection).
    static void applyAppearance(QApplication &app);
};
