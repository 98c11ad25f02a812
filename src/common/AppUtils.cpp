/*
 * Static helpers shared across screens: a few ready-made views, an alert, keyboard closing, date
 * text, hex colours and phone number checks. Each works on its own, with no shared state beyond
 * the compiled patterns kept in statics.
 */
#include "common/AppUtils.h"

#include "core/Security.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

BarButtonItem *AppUtils::navigationBackButtonWithNoTitle()
{
    return new BarButtonItem(QStringLiteral(""));
}

QWidget *AppUtils::tableViewsFooterView()
{
    auto *view = new QWidget;
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->setFixedHeight(0);
    return view;
}

void AppUtils::showAlertMessage(const QString &title)
{
    auto *alert = new AlertView(title, QString(), nullptr, QStringLiteral("好的"));
    alert->show();
}

void AppUtils::closeKeyboard()
{
    QWidget *window = AppWindow::keyWindow();
    // Falls back to the active window when there is no key window; with neither, nothing is done.
    if (!window)
        window = QApplication::activeWindow();
    if (window)
        KeyboardManager::endEditing(window);
}

QString AppUtils::md5FromString(const QString &text)
{
    return Security::md5to16Hash(text);
}

QLabel *AppUtils::tableViewsHeaderLabelWithMessage(const QString &text)
{
    QLabel *label = new PlainLabel(text);
    // Fixed geometry: 50 down, 320 wide and 20 high.
    label->setGeometry(0, 50, 320, 20);
    Theme::setTextStyle(label, TextStyle::Heading, Theme::captionTextColor());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString AppUtils::stringFromDate(const QDateTime &date, const QString &format)
{
    // Converted to local time first, so a UTC date prints as local wall time.
    return QLocale().toString(date.toLocalTime(), format);
}

QDateTime AppUtils::dateFromString(const QString &text, const QString &format)
{
    // Read with the default locale; text that does not fit the format gives an invalid QDateTime.
    return QLocale().toDateTime(text, format);
}

QColor AppUtils::colorWithHexString(const QString &text)
{
    QString hex = text.trimmed().toUpper();
    // The length is checked before the '#' is removed, and the pattern then demands exactly six
    // hex digits: "#ff8800" becomes "FF8800" and gives (255, 136, 0), while "#FF880" fails the
    // pattern and gives white.
    if (hex.size() < 6)
        return Qt::white;
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9A-F]{6}$"));
    if (!sixDigits.match(hex).hasMatch())
        return Qt::white;
    return QColor(hex.mid(0, 2).toInt(nullptr, 16), hex.mid(2, 2).toInt(nullptr, 16), hex.mid(4, 2).toInt(nullptr, 16));
}

bool AppUtils::checkPhoneNumber(const QString &text)
{
    // Whole-text matches: "$" alone would also accept a trailing line break.
    static const auto whole = [](const char *pattern) {
        return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
    };
    // Four pattern groups, and any match is enough: "13812345678" passes the first as 1, then 38,
    // then eight digits.
    static const QRegularExpression patterns[] = {
        whole("^1(3[0-9]|5[0-35-9]|8[025-9])\\d{8}$"), whole("^1(34[0-8]|(3[5-9]|5[017-9]|8[278])\\d)\\d{7}$"),
        whole("^1(3[0-2]|5[256]|8[56])\\d{8}$"), whole("^1((33|53|8[09])[0-9]|349)\\d{7}$")};
    for (const QRegularExpression &pattern : patterns)
        if (pattern.match(text).hasMatch())
            return true;
    return false;
}
