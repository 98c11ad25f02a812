#pragma once

#include "platform/ui/AppWindow.h"
#include "support/EventLoopWaits.h"
#include "support/FakeHttpClient.h"
#include "support/TestEnvironment.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class NavigationController;
class QAbstractItemModelTester;
class QLineEdit;
class TableView;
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

    // For a test of the scope itself, which sends codes of its own making.
    void allowCodesOutsideTheTable() { m_codesOutsideTheTable = true; }

    // Shows root as the window's root screen.
    void show(ViewController *root);
    // Shows root at the bottom of a navigation stack, which becomes the window's root.
    NavigationController *showInStack(ViewController *root);
    // The window's root stack, when it is one.
    NavigationController *stack() const;
    // The screen the user sees: the top of the outermost presentation (or of
    // the root stack), else the root.
    ViewController *topScreen() const;
    template <typename T>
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

    // A tap on a table's row (in its section), sent to the table's viewport
    // even where the row is scrolled away or something covers it.
    static void tapRow(TableView *table, int section, int row);
    // The same sent to the window as a user's arrives: what covers the row gets it.
    static void tapRowInWindow(TableView *table, int section, int row);
    // What a table shows, top to bottom: a row's display text, a section
    // header as "# text"; footer rows (the gaps under sections) are left out.
    static QStringList rows(const TableView *table);
    // Watches the table's model with QAbstractItemModelTester while the
    // harness lives: a model that breaks the model rules fails the test.
    void checkModel(TableView *table);

    // The stored state the screens read.
    // A signed-in user: the person id, real name and ID number (the demo
    // user's by default); a null name or ID number is left unstored.
    static void signIn(const QString &psnId = QStringLiteral("880001"), const QString &name = QStringLiteral("张三"),
                       const QString &idCard = QStringLiteral("110101199003071234"));
    static void chooseHospital(const QString &hosId = QStringLiteral("1001"),
                               const QString &hosName = QStringLiteral("甲医院"));
    // The hospital's parameter table (HosConfigure) as (code, value) rows; a
    // null value leaves paramValue out.
    static void setHospitalParameters(const QList<QPair<QString, QString>> &parameters,
                                      const QString &hosId = QStringLiteral("1001"));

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
    QList<QAbstractItemModelTester *> m_modelTesters;
    bool m_codesOutsideTheTable = false;
};
