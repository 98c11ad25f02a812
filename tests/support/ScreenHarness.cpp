/*
 * Builds one screen test's world around an AppWindow and a FakeHttpClient plugged into the shared
 * service client, and gives tests user-like input, readouts of what the window shows, and setup of
 * the stored state screens read. The constructor clears the switched-off fake screens, abandons
 * pending CallPolicy work and installs the fake HTTP client. The destructor checks every function
 * code sent against ServiceCodes, closes alerts, releases the root screen, abandons calls and
 * flushes deletes, and only then unplugs the client. flush() and waitForRequest() drive the event
 * loop through EventLoopWaits until the scripted answers have arrived.
 */
#include "support/ScreenHarness.h"

#include "core/UserDefaultsUtils.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Toast.h"
#include "service/CallPolicy.h"
#include "service/ServiceCodes.h"
#include "service/VantorAPIClient.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

ScreenHarness::ScreenHarness(Token token)
{
    // The set is a static shared by all harnesses, so names switched off by an earlier test would
    // otherwise still make its fake screens create nothing.
    switchedOff().clear();
    // Writes are the app's until they end: none of another test's is on its way here.
    CallPolicy::abandonAll();
    // From here on every request the service client makes goes to the scripted http member; the
    // destructor resets this to nullptr before http itself is destroyed.
    VantorAPIClient::sharedClient().setHttpClient(&http);
    if (token == Token::Valid)
        TestEnvironment::storeValidToken();
}

ScreenHarness::~ScreenHarness()
{
    // What a code is (a write, whose) is the table's: a code it lacks is sent by habit.
    if (!m_codesOutsideTheTable) {
        // funcodesEverAsked covers every code sent while the harness lived, so a test that sent an
        // unlisted code fails even when its own assertions passed.
        for (const QString &funcode : http.funcodesEverAsked())
            if (!ServiceCodes::find(funcode))
                ADD_FAILURE() << "function code " << funcode.toStdString()
                              << " was sent, but the table of codes (ServiceCodes) does not say what it is";
    }
    closeAlerts();
    // The testers are deleted before the root screen is released below.
    qDeleteAll(m_modelTesters);
    window.setRootViewController(nullptr);
    // Calls started up to teardown, including any made while screens were closing, are abandoned
    // before the client is unplugged.
    CallPolicy::abandonAll();
    // Deferred deletions queued by the closed screens run now, while the fake HTTP client is still
    // installed.
    flushDeletes();
    VantorAPIClient::sharedClient().setHttpClient(nullptr);
    // Toasts and indicators die with the window's children; answers still on
    // their way die with the client.
    switchedOff().clear();
}

void ScreenHarness::show(ViewController *root)
{
    window.setRootViewController(root);
    window.makeKeyAndVisible();
}

NavigationController *ScreenHarness::showInStack(ViewController *root)
{
    auto *nav = new NavigationController(root);
    show(nav);
    return nav;
}

NavigationController *ScreenHarness::stack() const
{
    return qobject_cast<NavigationController *>(window.rootViewController());
}

ViewController *ScreenHarness::topScreen() const
{
    ViewController *shown = window.rootViewController();
    if (!shown)
        return nullptr;
    // Walks the presentation chain to its outermost screen; the self-check stops a screen that
    // reports itself as presented, which would otherwise loop forever. For example, a root stack
    // presenting X, which presents a stack [A, B], yields B.
    while (ViewController *presented = shown->presentedViewController()) {
        if (presented == shown)
            break;
        shown = presented;
    }
    if (auto *nav = qobject_cast<NavigationController *>(shown))
        return nav->topViewController();
    return shown;
}

ViewController *ScreenHarness::presentedRoot() const
{
    ViewController *root = window.rootViewController();
    // Only one level of presentation is looked at. value(0) returns nullptr for an empty presented
    // stack.
    ViewController *presented = root ? root->presentedViewController() : nullptr;
    if (auto *nav = qobject_cast<NavigationController *>(presented))
        return nav->viewControllers().value(0);
    return presented;
}

void ScreenHarness::tap(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void ScreenHarness::tapInWindow(QWidget *widget)
{
    QWidget *top = widget->window();
    // The click point is the widget's centre mapped into the top-level widget's coordinates and
    // sent to its QWindow, so Qt picks the receiver by position.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

void ScreenHarness::pressKeyThroughWindow(QWidget *inWindow, Qt::Key key)
{
    QTest::keyClick(inWindow->window()->windowHandle(), key);
}

void ScreenHarness::type(QLineEdit *field, const QString &text)
{
    field->clear();
    // Key clicks take printable ASCII only; other text comes in as an input method commits it.
    bool ascii = true;
    // "abc" goes through key clicks. A single character outside 0x20–0x7e, such as a CJK name or a
    // newline, sends the whole text through insert(), which produces no key events. Empty text
    // just leaves the field cleared.
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        QTest::keyClicks(field, text);
    else
        field->insert(text);
}

void ScreenHarness::tapRow(TableView *table, int section, int row)
{
    // The click goes straight to the viewport widget at the row's rectangle, bypassing whatever
    // sits above it in the window.
    QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, table->rowRect(section, row).center());
}

void ScreenHarness::tapRowInWindow(TableView *table, int section, int row)
{
    QWidget *viewport = table->listView()->viewport();
    QWidget *top = viewport->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      viewport->mapTo(top, table->rowRect(section, row).center()));
}

QStringList ScreenHarness::rows(const TableView *table)
{
    QStringList out;
    const QAbstractItemModel *model = table->model();
    // Only column 0 of the flat model is read, and KindRole tells headers and footers from plain
    // rows. A header "A", a row "x" and a footer give {"# A", "x"}.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const auto kind = SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt());
        if (kind == SectionedListModel::Kind::Footer)
            continue;
        out << (kind == SectionedListModel::Kind::Header ? QStringLiteral("# ") : QString()) + index.data().toString();
    }
    return out;
}

void ScreenHarness::checkModel(TableView *table)
{
    // Fatal mode stops at the first broken model rule. The testers are held in m_modelTesters and
    // deleted by the destructor.
    m_modelTesters << new QAbstractItemModelTester(table->model(),
                                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
}

void ScreenHarness::signIn(const QString &psnId, const QString &name, const QString &idCard)
{
    // psnId is always stored. name and idCard are skipped only when null, so an empty but non-null
    // string is still stored.
    UserDefaultsUtils::saveValue(psnId, QStringLiteral("psnId"));
    if (!name.isNull())
        UserDefaultsUtils::saveValue(name, QStringLiteral("UserRealName"));
    if (!idCard.isNull())
        UserDefaultsUtils::saveValue(idCard, QStringLiteral("idCard"));
}

void ScreenHarness::chooseHospital(const QString &hosId, const QString &hosName)
{
    UserDefaultsUtils::saveWithDic(
        QJsonObject{{QStringLiteral("selectHosId"), hosId}, {QStringLiteral("selectHosName"), hosName}});
}

void ScreenHarness::setHospitalParameters(const QList<QPair<QString, QString>> &parameters, const QString &hosId)
{
    QJsonArray table;
    // Each pair becomes one row tagged with hosId: {("A","1"), ("B", null)} stores [{hosId,
    // paramCode A, paramValue 1}, {hosId, paramCode B}].
    for (const auto &parameter : parameters) {
        QJsonObject entry{{QStringLiteral("hosId"), hosId}, {QStringLiteral("paramCode"), parameter.first}};
        if (!parameter.second.isNull())
            entry.insert(QStringLiteral("paramValue"), parameter.second);
        table.append(entry);
    }
    UserDefaultsUtils::saveValue(table, QStringLiteral("HosConfigure"));
}

QStringList ScreenHarness::toasts() const
{
    QStringList texts;
    // Searches the window's children at any depth. Each shown toast gives its details text, or its
    // label text when the details are empty.
    for (Toast *toast : window.findChildren<Toast *>())
        if (toast->isShown())
            texts << (toast->detailsLabelText().isEmpty() ? toast->labelText() : toast->detailsLabelText());
    return texts;
}

QStringList ScreenHarness::alerts()
{
    QStringList texts;
    for (AlertView *alert : AlertView::visibleAlerts())
        texts << alert->title() + QLatin1Char('|') + alert->message();
    return texts;
}

QStringList ScreenHarness::alertsWithButtons()
{
    QStringList texts;
    for (AlertView *alert : AlertView::visibleAlerts()) {
        QStringList buttons;
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            buttons << alert->buttonTitleAtIndex(i);
        texts << alert->title() + u'|' + alert->message() + u'|' + buttons.join(u',');
    }
    return texts;
}

void ScreenHarness::closeAlerts(int buttonIndex)
{
    // Every visible alert is dismissed with the same button index, then deferred deletions run so
    // the dismissed alerts are gone before the next step.
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissWithClickedButtonIndex(buttonIndex);
    flushDeletes();
}

bool ScreenHarness::busy(QWidget *screen)
{
    if (!screen)
        return false;
    // A write's cover over the whole window covers the screen too.
    for (QWidget *covered : {screen, screen->window()})
        for (ProgressHUD *hud : covered->findChildren<ProgressHUD *>(Qt::FindDirectChildrenOnly))
            if (hud->isShown() && hud->mode() == ProgressHUD::Mode::Indeterminate && !qobject_cast<Toast *>(hud))
                return true;
    // Only direct children of the screen or of its window count, and only indeterminate ones.
    // Toasts are excluded by the cast, so a toast showing never makes a screen busy.
    return false;
}

bool ScreenHarness::waitForRequest(const QString &funcode, int count)
{
    // Compares with >=, so a code already sent count or more times returns true at once.
    return waitUntil([&] { return http.count(funcode) >= count; });
}

void ScreenHarness::flush()
{
    // An answer may set off further requests whose answers are scripted too.
    for (int round = 0; round < 50; ++round) {
        // Each round waits for the scheduled answers, runs a few event passes so work those
        // answers queued can run, then deletes closed objects. If that work scheduled more
        // answers, another round starts. After 50 rounds it returns anyway, so an endless answer
        // chain cannot hang the test.
        waitUntil([this] { return http.scheduled() == 0; });
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        flushDeletes();
        if (http.scheduled() == 0)
            return;
    }
}

QSet<QString> &ScreenHarness::switchedOff()
{
    // One set for the whole process, read by every factory registered below and cleared by both
    // the constructor and the destructor.
    static QSet<QString> names;
    return names;
}

void ScreenHarness::switchOff(const QString &className)
{
    switchedOff().insert(className);
}

void ScreenHarness::registerFakeScreen(const QString &className, const QStringList &properties)
{
    ScreenRegistry::shared().registerScreen(
        className,
        [className]() -> ViewController * {
            // className is captured by value and checked at each creation, so switchOff() after
            // registration still takes effect.
            if (switchedOff().contains(className))
                return nullptr;
            auto *vc = new ViewController;
            // The object name carries the class name, so a test can tell which fake screen was
            // shown.
            vc->setObjectName(className);
            return vc;
        },
        properties);
}
