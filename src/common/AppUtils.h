#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

class BarButtonItem;
class QLabel;
class QWidget;

// Small shared view and text operations.
class AppUtils
{
public:
    static BarButtonItem *navigationBackButtonWithNoTitle();
    static QWidget *tableViewsFooterView();
    static void showAlertMessage(const QString &title);
    static void closeKeyboard();
    static QString md5FromString(const QString &text);
    static QLabel *tableViewsHeaderLabelWithMessage(const QString &text);
    static QString stringFromDate(const QDateTime &date, const QString &format);
    static QDateTime dateFromString(const QString &text, const QString &format);
    // "#RRGGBB" or "RRGGBB" in either case; anything else is white.
    static QColor colorWithHexString(const QString &text);
    static bool checkPhoneNumber(const QString &text);
};
