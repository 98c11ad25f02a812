// With the service out of reach every screen that asked it something still
// tells the person so: it shows what it has without an answer (a form, a
// menu, a page, rows of its own), the failure view with "重新加载", or an
// alert; never a blank page. And a list says "暂无数据" only when an answer
// said so: one that did not say it while its call was on its way does not
// say it when the call failed. Every screen opened by name, and those their
// subsystem pushes, is opened in both builds: its calls hang first, then fail
// as a refused connection does, and so does every call after.
#include "app/ReachableScreen.h"
#include "platform/foundation/AppConfig.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/ViewController.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

enum class Build { Region, SingleHospital };

using UnreachableCase = std::tuple<ReachableScreen, Build>;

void useBuild(Build build)
{
    QJsonObject config = TestEnvironment::testConfig();
    config.insert(QStringLiteral("appMode"),
                  build == Build::SingleHospital ? QStringLiteral("1") : QStringLiteral("2"));
    AppConfig::instance().setOverrides(config);
}

bool isShown(const QWidget *widget)
{
    return widget->isVisible() && widget->width() > 1 && widget->height() > 1;
}

template <typename T>
const T *enclosing(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto *found = qobject_cast<const T *>(w))
            return found;
    return nullptr;
}

bool hasRows(const TableView *table)
{
    return table->model() && table->model()->itemCount() > 0;
}

// What a person sees on the screen: a text, a field, a titled button, a
// row, a page given something to show, or a list that says it is empty. A list's header and footer
// frame its rows: over no rows, and no word on why, they are not content.
QStringList shownContent(QWidget *screen)
{
    QStringList out;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (!isShown(widget) || qobject_cast<LoadFailedView *>(widget) || enclosing<LoadFailedView>(widget)
            || enclosing<ProgressHUD>(widget))
            continue;
        if (auto *table = qobject_cast<TableView *>(widget)) {
            if (hasRows(table))
                out << QStringLiteral("rows of ") + table->objectName();
            else if (table->isEmptyStateShown())
                out << QStringLiteral("empty state of ") + table->objectName();
            continue;
        }
        if (const TableView *table = enclosing<TableView>(widget); table && !hasRows(table))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().trimmed().isEmpty())
                out << label->text().trimmed();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!button->text().trimmed().isEmpty())
                out << button->text().trimmed();
        } else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
                   || qobject_cast<QPlainTextEdit *>(widget)) {
            out << QStringLiteral("field ") + widget->objectName();
        } else if (auto *view = qobject_cast<WebView *>(widget)) {
            // A page is content once it was given something to show (or says it failed).
            const FakeWebPage *page = FakeWebPages::of(view);
            const bool given = page
                               && (!page->loads().isEmpty()
                                   || std::any_of(page->htmlLoads().cbegin(), page->htmlLoads().cend(),
                                                  [](const QString &html) { return !html.trimmed().isEmpty(); }));
            if (given || view->showsFailure())
                out << QStringLiteral("page ") + widget->objectName();
        }
    }
    return out;
}

LoadFailedView *shownFailureView(const QWidget *window)
{
    for (LoadFailedView *view : window->findChildren<LoadFailedView *>())
        if (isShown(view))
            return view;
    return nullptr;
}

QList<QPointer<TableView>> emptyStatesShown(QWidget *screen)
{
    QList<QPointer<TableView>> out;
    for (TableView *table : screen->findChildren<TableView *>())
        if (isShown(table) && table->isEmptyStateShown())
            out << table;
    return out;
}

class ServiceUnreachableTest : public ::testing::TestWithParam<UnreachableCase>
{
protected:
    void SetUp() override
    {
        // The check-in list asks the service once the device knows where it is.
        qputenv("PATIENT_CLIENT_POSITION", "30.2741,120.1551");
        UrlOpener::setHandlerForTesting([](const QUrl &) { return true; });
    }
    void TearDown() override
    {
        UrlOpener::setHandlerForTesting({});
        qunsetenv("PATIENT_CLIENT_POSITION");
    }
};

TEST_P(ServiceUnreachableTest, TheScreenSaysItGotNoAnswer)
{
    const auto &[screen, build] = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    useBuild(build);
    h.http.hangOthers();
    ScreenHarness::signIn();
    ScreenHarness::chooseHospital();
    ViewController *made = screen.make();
    ASSERT_TRUE(made);
    h.showInStack(made);
    h.flush();
    ViewController *waiting = h.topScreen();
    ASSERT_TRUE(waiting);
    const QList<QPointer<TableView>> emptyWhileWaiting = emptyStatesShown(waiting);

    h.http.failOthers(QtHttpClient::CannotConnectCode);
    h.http.failEveryHanging(QtHttpClient::CannotConnectCode);
    h.flush();
    if (h.http.requests().isEmpty())
        return; // it asked nothing, so it has nothing to tell
    ViewController *top = h.topScreen();
    ASSERT_TRUE(top);
    const QStringList content = shownContent(top);
    const QString asked = h.http.funcodes().join(u',');
    LoadFailedView *failed = shownFailureView(&h.window);
    EXPECT_TRUE(failed || !ScreenHarness::alerts().isEmpty() || !content.isEmpty())
        << top->metaObject()->className() << " is a blank page after " << asked.toStdString() << " got no answer";
    for (const QPointer<TableView> &table : emptyStatesShown(top))
        EXPECT_TRUE(emptyWhileWaiting.contains(table))
            << top->metaObject()->className() << "'s " << table->objectName().toStdString()
            << " says it is empty though " << asked.toStdString() << " got no answer";

    // "重新加载" asks the service again.
    if (!failed || !ScreenHarness::alerts().isEmpty())
        return;
    h.http.clearRequests();
    ScreenHarness::tapInWindow(failed->reloadButton());
    h.flush();
    EXPECT_FALSE(h.http.requests().isEmpty()) << top->metaObject()->className() << "'s 重新加载 asks nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ServiceUnreachableTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::Region, Build::SingleHospital)),
                         [](const ::testing::TestParamInfo<UnreachableCase> &info) {
                             return std::get<0>(info.param).name.toStdString()
                                    + (std::get<1>(info.param) == Build::SingleHospital ? "_SingleHospital"
                                                                                        : "_Region");
                         });

} // namespace
