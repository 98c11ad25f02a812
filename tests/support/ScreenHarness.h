#pragma once

#include "platform/ui/AppWindow.h"
#include "support/EventLoopWaits.h"
#include "support/FakeHttpClient.h"
#include "support/TestEnvironment.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class NavigationController;
class QLineEdit;
class QWidget;
class ViewController;

// The world of one screen test: a fresh data root and clock, the real
// service client (envelope, token gate, decoder) over a scripted HTTP client,
// a token that needs no renewal, and a shown phone-sized window. Make a new
// one for every case of a table: nothing carries over.
//
// "Nothing further happens" is checked with flush() and an assertion on
// what was sent, never by waiting a fixed time.
class ScreenHarness : public EventLoopWaits
{
public:
    enum class Token { Valid, None };
    // With Token::None the first call renews the token, as after an install.
    explicit ScreenHarness(Token token = Token::Valid);
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness &) = delete;
    ScreenHarness &operator=(const ScreenHarness &) = delete;

    // Shows root as the window's root screen.
    void show(ViewController *root);
    // Shows root at the bottom of a navigation stack, which becomes the window's root.
    NavigationController *showInStack(ViewController *root);
    // The window's root stack, when it is one.
    NavigationController *stack() const;
    // The screen the user sees: the top of the outermost presentation (or of
    // the root stack), else the root.
    ViewController *topScreen() const;
    template<typename T>
    T *top() const
    {
        return qobject_cast<T *>(topScreen());
    }
    // The root screen of what root presents (through a navigation stack), if anything.
    ViewController *presentedRoot() const;

    // Input, as the user gives it.
    static void tap(QWidget *widget);
    // A press and release at the widget's centre, sent to the window as a
    // user's arrives: focus moves by click, and what covers the widget gets it.
    static void tapInWindow(QWidget *widget);
    // Replaces the field's text by typing it.
    static void type(QLineEdit *field, const QString &text);
    // A key press and release sent to the window as a user's arrives: it goes
    // to the window's focus widget.
    static void pressKeyThroughWindow(QWidget *inWindow, Qt::Key key);

    // What the user sees: text toasts (newest last), alerts as "title|message".
    QStringList toasts() const;
    static QStringList alerts();
    // Alerts as "title|message|button,button".
    static QStringList alertsWithButtons();
    // Closes every alert with the given button.
    static void closeAlerts(int buttonIndex = 0);
    // True while a busy indicator covers screen.
    static bool busy(QWidget *screen);

    // Until funcode has been sent count times (false after three seconds).
    bool waitForRequest(const QString &funcode, int count = 1);
    // Delivers every scripted answer on its way, runs what the answers set
    // off, and deletes what was closed. Requests left hanging stay pending.
    void flush();

    // A plain screen registered under className that accepts the given
    // properties, standing in for a screen another subsystem builds.
    // switchOff() makes its factory create nothing.
    static void registerFakeScreen(const QString &className, const QStringList &properties = {});
    static void switchOff(const QString &className);

    TestEnvironment env;
    FakeHttpClient http;
    AppWindow window;

private:
    static QSet<QString> &switchedOff();
};
