// With the service out of reach every screen that asked it something says
// so: the failure view with "重新加载", or an alert; a screen that shows the
// stored person keeps showing it. Captions, headings and empty values are not
// an answer: what a screen shows before any answer is noted first, and only a
// failure view or an alert says the service could not be reached. A screen
// says "暂无…" only when an answer said so, and "重新加载" asks again every
// code, and loads again every page, that got no answer. With the service
// refusing every call by a code, with words or without, no part that asked
// is left blank. Every screen opened by name, and those their subsystem
// pushes, is opened in both builds: its calls and its pages' loads hang
// first, then fail as the transport fails (a refused connection, a time-out
// or a 502 answer) or as the service does, and so does every call after.
// Each screen opens as its opener opens it, with the hospital's parameter
// table stored, and a screen that asks nothing must be one reviewed to ask
// nothing until it is tapped. "重新加载", a segment or a tab, pressed by keys
// before or after a tap, does what one tap does. A segment or tab switched
// without the service says so too, and never leaves the rows of another
// under it.
#include "accounts/AccountSetViewController.h"
#include "app/ButtonPress.h"
#include "app/DemoService.h"
#include "app/EveryScreenFixture.h"
#include "app/InSight.h"
#include "app/QuietScreens.h"
#include "app/ReachableScreen.h"
#include "app/RenderedParts.h"
#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "core/KQConfigure.h"
#include "hospitals/MeBarViewController.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/Clock.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadArea.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/LoadState.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/ViewController.h"
#include "platform/web/WebView.h"
#include "registration/PriceFailureBar.h"
#include "sandbox-service/FixtureStore.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QListView>
#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTextEdit>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Build = ScreenBuild;

// Segments and tabs that ask nothing when chosen, by entry and title, each
// with why: what they show came with an earlier answer, or is no answer's.
const QHash<QString, QString> kSegmentAsksNothing = {
    {QStringLiteral("DoctorViewController_ForADoctor 医生详情"),
     QStringLiteral("the doctor's page was loaded out of sight as the screen opened")},
    {QStringLiteral("DoctorViewController_ForASchedule 医生详情"),
     QStringLiteral("the doctor's page was loaded out of sight as the screen opened")},
    {QStringLiteral("HospitalGuideViewController 地图导航"),
     QStringLiteral("the map is a page of the map vendor's, not the service's")},
    {QStringLiteral("HospitalGuideViewController 楼层导航"),
     QStringLiteral("the floors came with the guide's answers as it opened")},
    {QStringLiteral("HospitalGuideViewController_FromTheHospitalChoice 地图导航"),
     QStringLiteral("the map is a page of the map vendor's, not the service's")},
    {QStringLiteral("HospitalGuideViewController_FromTheHospitalChoice 楼层导航"),
     QStringLiteral("the floors came with the guide's answers as it opened")},
    {QStringLiteral("InHospitalizationInfoViewController 住院期间"),
     QStringLiteral("every tab's text came in the one answer as it opened")},
    {QStringLiteral("InHospitalizationInfoViewController 出院办理"),
     QStringLiteral("every tab's text came in the one answer as it opened")},
    {QStringLiteral("InHospitalizationInfoViewController 医保报销"),
     QStringLiteral("every tab's text came in the one answer as it opened")},
    {QStringLiteral("MedicalServiceViewController 专家出诊"),
     QStringLiteral("every tab's text came in the one answer as it opened")},
    {QStringLiteral("MedicalServiceViewController 便民服务"),
     QStringLiteral("every tab's text came in the one answer as it opened")},
    {QStringLiteral("MedicalServiceViewController 挂号收费标准"),
     QStringLiteral("every tab's text came in the one answer as it opened")},
    {QStringLiteral("MedicalServiceViewController 检查科室指引"),
     QStringLiteral("every tab's text came in the one answer as it opened")},
    {QStringLiteral("PhysicalExaminationReportDetailViewController_ForAReport 报告结论"),
     QStringLiteral("the conclusion and the results came in the report's one answer")},
};

// How the service fails: no answer at all (a refused connection, a time-out,
// a 502), an answer whose data no screen can read, a token renewal refused,
// so nothing else goes out, or every call refused by a code, with its own
// words or without any.
enum class Failure { Refused, TimedOut, BadGateway, Unreadable, TokenRefused, RefusalWithWords, RefusalWithoutWords };

// Whether the service answered, refusing: each part says how its load ended.
bool isRefusal(Failure failure)
{
    return failure == Failure::RefusalWithWords || failure == Failure::RefusalWithoutWords;
}

// The refusal's own words.
const QString kRefusalWords = QStringLiteral("医院系统升级中，暂停服务");

// Whether no answer comes at all: the pages fail alike, and a screen that
// asks nothing is one that waits for a tap.
bool reachesNothing(Failure failure)
{
    return failure == Failure::Refused || failure == Failure::TimedOut || failure == Failure::BadGateway;
}

using UnreachableCase = std::tuple<ReachableScreen, Build, Failure>;

// What the web engine reports for a page's load that failed as the transport did.
QString pageFailure(Failure failure)
{
    switch (failure) {
    case Failure::Refused:
        return QStringLiteral("net::ERR_CONNECTION_REFUSED");
    case Failure::TimedOut:
        return QStringLiteral("net::ERR_TIMED_OUT");
    case Failure::BadGateway:
        return QStringLiteral("net::ERR_HTTP_RESPONSE_CODE_FAILURE");
    case Failure::Unreadable:
    case Failure::TokenRefused:
    case Failure::RefusalWithWords:
    case Failure::RefusalWithoutWords:
        break;
    }
    return {};
}

// The addresses the pages were asked to load, every page's from its start.
QList<QUrl> pageLoads(const FakeWebPages &pages)
{
    QList<QUrl> out;
    for (const FakeWebPage *page : pages.pages())
        out << page->loads();
    return out;
}

// A page asks too: the load of each page given an address is still under way
// (nothing finishes it), and now fails as the transport fails. The addresses
// that got no page, each once.
QList<QUrl> failPageLoads(const FakeWebPages &pages, Failure failure)
{
    QList<QUrl> failed;
    for (FakeWebPage *page : pages.pages()) {
        if (page->loads().isEmpty())
            continue;
        // The pages are not the service's: they load as ever.
        if (!reachesNothing(failure)) {
            page->finishLoad();
            continue;
        }
        failed << page->loads().last();
        page->failLoad(pageFailure(failure));
    }
    return failed;
}

void failTransport(FakeHttpClient &http, Failure failure)
{
    switch (failure) {
    case Failure::Refused:
        http.failOthers(QtHttpClient::CannotConnectCode);
        http.failEveryHanging(QtHttpClient::CannotConnectCode);
        break;
    case Failure::TimedOut:
        http.failOthers(QtHttpClient::TimedOutCode, HttpResult::Failure::Timeout);
        http.failEveryHanging(QtHttpClient::TimedOutCode, HttpResult::Failure::Timeout);
        break;
    case Failure::BadGateway:
        http.failOthers(QtHttpClient::BadServerResponseCode, HttpResult::Failure::HttpStatus);
        http.failEveryHanging(QtHttpClient::BadServerResponseCode, HttpResult::Failure::HttpStatus);
        break;
    case Failure::Unreadable: {
        const QJsonObject maintenance{{QStringLiteral("code"), 0},
                                      {QStringLiteral("data"), QStringLiteral("系统维护中")}};
        http.answerOthers(maintenance);
        http.releaseHanging(maintenance);
        break;
    }
    case Failure::TokenRefused: {
        const QJsonObject refused{{QStringLiteral("code"), 7},
                                  {QStringLiteral("messageOut"), QStringLiteral("令牌服务维护中")}};
        http.answerOthers(refused);
        http.releaseHanging(refused);
        break;
    }
    case Failure::RefusalWithWords:
    case Failure::RefusalWithoutWords: {
        QJsonObject refusal{{QStringLiteral("code"), 1}};
        if (failure == Failure::RefusalWithWords)
            refusal.insert(QStringLiteral("messageOut"), kRefusalWords);
        http.answerOthers(refusal);
        http.releaseHanging(refusal);
        break;
    }
    }
}

// The signed-in person as stored at sign-in.
const QString kStoredName = QStringLiteral("张三");
const QString kStoredIdCard = QStringLiteral("110101199003071234");

// Screens that show the stored person keep showing it without an answer:
// what each shows of the person, and what it must be.
std::optional<std::pair<QString, QString>> storedPersonShown(ViewController *screen)
{
    if (auto *me = qobject_cast<MeBarViewController *>(screen))
        return std::pair{me->personText(), kStoredName};
    if (auto *account = qobject_cast<AccountSetViewController *>(screen))
        return std::pair{account->rowDetail(0), QStringLiteral("110101******1234")};
    return std::nullopt;
}

// Screens of the message centre show the device's message store: the unread
// count they report in the background is all they ask, and what they show
// stays.
bool showsTheMessageStore(const QString &screen)
{
    static const QStringList screens = {QStringLiteral("LocalFeedBackViewController"),
                                        QStringLiteral("LocalLineNumberViewController"),
                                        QStringLiteral("LocalMedicationRemindViewController")};
    return screens.contains(screen);
}

// The addresses of the pages in sight that failed: their own failure views
// are tapped. A page under another segment says so when its segment is chosen.
QList<QUrl> failedPagesInSight(const FakeWebPages &pages)
{
    QList<QUrl> out;
    for (FakeWebPage *page : pages.pages()) {
        const WebView *view = InSight::enclosing<WebView>(page->widget());
        if (!page->loads().isEmpty() && view && InSight::isShown(view) && view->showsFailure())
            out << page->loads().last();
    }
    return out;
}

// Whether a widget says anything: a text or a picture, its own or a shown child's.
bool saysSomething(const QWidget *widget)
{
    const auto says = [](const QWidget *w) {
        if (auto *label = qobject_cast<const QLabel *>(w))
            return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            return !button->text().trimmed().isEmpty() || !button->icon().isNull();
        return false;
    };
    if (says(widget))
        return true;
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    return std::any_of(children.cbegin(), children.cend(),
                       [&](const QWidget *child) { return child->isVisibleTo(widget) && says(child); });
}

// What a person sees on the screen: a text, a field, a titled button, a
// row, a page given something to show, or a list that says it is empty. A list's header and footer
// frame its rows: over no rows, and no word on why, they are not content.
QStringList shownContent(QWidget *screen)
{
    QStringList out;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (!InSight::isShown(widget) || qobject_cast<LoadFailedView *>(widget)
            || InSight::enclosing<LoadFailedView>(widget) || InSight::enclosing<ProgressHUD>(widget))
            continue;
        if (auto *table = qobject_cast<TableView *>(widget)) {
            if (InSight::hasRows(table))
                out << QStringLiteral("rows of ") + table->objectName();
            else if (table->isEmptyStateShown() && saysSomething(table->emptyView()))
                out << QStringLiteral("empty state of ") + table->objectName();
            continue;
        }
        if (const TableView *table = InSight::enclosing<TableView>(widget); table && !InSight::hasRows(table))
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

class ServiceUnreachableTest : public EveryScreenFixture<UnreachableCase>
{
};

// The texts shown that say there is nothing: "暂无…", on a label, in a
// list's row or as a list's empty state.
QStringList nothingSaid(QWidget *screen)
{
    QStringList out;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (!InSight::isShown(widget) || InSight::enclosing<LoadFailedView>(widget))
            continue;
        if (auto *table = qobject_cast<TableView *>(widget)) {
            if (table->isEmptyStateShown())
                out << QStringLiteral("the empty state of ") + table->objectName();
            if (InSight::isShown(table->listView()))
                for (const QString &row : InSight::holding(ScreenHarness::rows(table), QStringLiteral("暂无")))
                    out << QStringLiteral("the row ") + row;
        } else if (auto *label = qobject_cast<QLabel *>(widget); label && label->text().contains(u"暂无")) {
            out << label->text();
        }
    }
    return out;
}

// The parts that asked, were refused or got no usable answer, and are not
// in sight: a table, a tile area or a price bar hidden, so what it would say
// of how its load ended is not seen either.
QStringList hiddenParts(QWidget *screen)
{
    QStringList out;
    const auto hidden = [](QWidget *widget, const LoadPart *part) {
        const LoadState::Phase phase = part->loadState().phase;
        return (phase == LoadState::Phase::Refused || phase == LoadState::Phase::Unanswered)
               && !InSight::isShown(widget);
    };
    for (TableView *table : screen->findChildren<TableView *>())
        if (hidden(table, table))
            out << QStringLiteral("the table ") + table->objectName();
    for (LoadArea *area : screen->findChildren<LoadArea *>())
        if (hidden(area, area))
            out << QStringLiteral("the area ") + area->objectName();
    return out;
}

// The words of every failure said in the window but a page's: the failure
// views' and the price bar's.
QStringList failureWordsShown(const QWidget *window)
{
    QStringList out;
    for (LoadFailedView *view : window->findChildren<LoadFailedView *>())
        if (InSight::isShown(view) && !InSight::enclosing<WebView>(view))
            out << view->label()->text();
    for (PriceFailureBar *bar : window->findChildren<PriceFailureBar *>())
        if (InSight::isShown(bar))
            out << bar->label()->text();
    return out;
}

// The codes of the loads whose parts show their failure, of the screen and
// the screens inside it: what its "重新加载" sends again.
QStringList failingCodes(ViewController *top)
{
    QList<BaseViewController *> screens = top->findChildren<BaseViewController *>();
    if (auto *base = qobject_cast<BaseViewController *>(top))
        screens.prepend(base);
    QStringList out;
    for (BaseViewController *screen : screens)
        for (const QString &key : screen->api().book().failedKeys())
            out << key.section(u' ', 0, 0);
    out.removeDuplicates();
    return out;
}

// Every load of the screen hangs, then ends as the failure says: without a
// usable answer the screen says so (its failure view or an alert; a screen
// of stored content keeps showing it), and a screen says "暂无…" only when an
// answer said so: never after no answer or a refusal. Whatever else is said
// (a toast, an alert), no part that asked is left blank: every table that
// asked shows rows, an empty state that says something or its failure view,
// a tile area its tiles or its failure view. Refused by a code, no part that
// asked is out of sight (a failure step hiding its own part); with nothing
// said anywhere (no failure view, alert or toast), the screen shows more
// than it showed before any answer; a failure says the refusal's own words.
// Then one "重新加载" asks again every load whose part shows its failure.
TEST_P(ServiceUnreachableTest, TheScreenSaysHowItsLoadsEnded)
{
    const auto &[screen, build, failure] = GetParam();
    ScreenHarness h(failure == Failure::TokenRefused ? ScreenHarness::Token::None : ScreenHarness::Token::Valid);
    FakeWebPages pages;
    useBuild(build);
    h.http.hangOthers();
    ScreenHarness::signIn(QStringLiteral("880001"), kStoredName, kStoredIdCard);
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    ViewController *made = screen.make();
    ASSERT_TRUE(made);
    h.showInStack(made);
    h.flush();
    ViewController *waiting = h.topScreen();
    ASSERT_TRUE(waiting);
    // A list read from the device's store may say it is empty before any answer.
    const QStringList beforeAnyAnswer = nothingSaid(waiting);
    const QStringList shownBeforeAnyAnswer = shownContent(waiting);
    for (Toast *toast : h.window.findChildren<Toast *>())
        toast->hideAnimated(false);

    failTransport(h.http, failure);
    const QList<QUrl> unloaded = failPageLoads(pages, failure);
    h.flush();
    if (h.http.requests().isEmpty() && unloaded.isEmpty()) {
        if (!reachesNothing(failure))
            return; // its pages loaded: nothing of the service's was asked
        EXPECT_TRUE(QuietScreens::untilTapped().contains(screen.name))
            << screen.name.toStdString() << " asks nothing: it is not one that waits for a tap, so it was opened "
            << "without what its opener gives it, or its load was lost";
        return;
    }
    QStringList unanswered = h.http.funcodes();
    unanswered.removeDuplicates();
    QStringList askedParts = unanswered;
    for (const QUrl &address : unloaded)
        askedParts << address.toString();
    const QString asked = askedParts.join(u',');
    EXPECT_FALSE(QuietScreens::untilTapped().contains(screen.name))
        << screen.name.toStdString() << " is listed as asking nothing until tapped, but asks " << asked.toStdString();
    ViewController *top = h.topScreen();
    ASSERT_TRUE(top);
    const QString name = QString::fromLatin1(top->metaObject()->className());
    const QList<LoadFailedView *> failed = InSight::failureViews(&h.window);
    const QStringList alerts = ScreenHarness::alertsWithButtons();
    const QStringList content = shownContent(top);
    const QPointer<BaseViewController> base = qobject_cast<BaseViewController *>(top);
    const bool keepsStoredContent = storedPersonShown(top) || showsTheMessageStore(name);
    if (const auto stored = storedPersonShown(top)) {
        EXPECT_EQ(stored->first, stored->second) << name.toStdString() << " no longer shows the stored person";
    } else if (showsTheMessageStore(name)) {
        EXPECT_EQ(content, shownBeforeAnyAnswer) << name.toStdString() << " no longer shows what its store holds";
    }
    // Whatever else was said (a toast over it, an alert), a part that asked
    // shows how its load ended.
    for (const QString &part : InSight::blankParts(top))
        ADD_FAILURE() << name.toStdString() << ": " << part.toStdString() << " asked " << asked.toStdString()
                      << " and shows nothing of how it ended";
    // Under the screen's own failure view nothing else is seen.
    if (!base || !base->shownLoadFailedView()) {
        for (const QString &said : nothingSaid(top))
            EXPECT_TRUE(beforeAnyAnswer.contains(said))
                << name.toStdString() << " says " << said.toStdString() << " though " << asked.toStdString()
                << (isRefusal(failure) ? " was refused" : " got no answer");
    }
    for (const QString &part : RenderedParts::contentSeenUnderFailure(&h.window))
        ADD_FAILURE() << name.toStdString() << ": " << part.toStdString()
                      << " draws its content under its failure view";
    if (isRefusal(failure)) {
        if (!base || !base->shownLoadFailedView()) {
            for (const QString &part : hiddenParts(top))
                ADD_FAILURE() << name.toStdString() << ": " << part.toStdString() << " asked " << asked.toStdString()
                              << ", was refused and is out of sight";
        }
        if (failed.isEmpty() && alerts.isEmpty() && h.toasts().isEmpty()) {
            if (!keepsStoredContent) {
                EXPECT_NE(content, shownBeforeAnyAnswer)
                    << name.toStdString() << " shows only what it showed before any answer after "
                    << asked.toStdString() << " was refused, and says nothing: " << content.join(u" / ").toStdString();
            }
        }
        if (failure == Failure::RefusalWithWords) {
            for (const QString &words : failureWordsShown(&h.window))
                EXPECT_EQ(words, kRefusalWords) << name.toStdString() << " says a refusal as a failure in other words";
        }
    } else {
        if (!keepsStoredContent) {
            EXPECT_TRUE(!failed.isEmpty() || !alerts.isEmpty())
                << name.toStdString() << " shows neither the failure view nor an alert after " << asked.toStdString()
                << " got no answer; it shows: " << content.join(u" / ").toStdString();
        }
    }

    // One "重新加载" asks again everything that got no answer (refused, what
    // its part shows as a failure), each load once, and loads again every
    // page in sight that failed: the screen's own failure view (it lies over
    // the rest) is pressed, or else a part's, or else a page's, or the
    // alert's button; then what that asked fails too, so a load that follows
    // another's ending is asked as it was the first time, and only then.
    // An unreadable answer fails only the calls that read it: one taken as
    // raw JSON was answered, and is not asked again.
    const QStringList askedAgain =
        isRefusal(failure) || failure == Failure::Unreadable ? failingCodes(top) : unanswered;
    QHash<QString, int> askedFirst;
    for (const QString &code : h.http.funcodes())
        ++askedFirst[code];
    h.http.clearRequests();
    h.http.hangOthers();
    const QList<QUrl> unloadedInSight = failedPagesInSight(pages);
    const QList<QUrl> loadedBefore = pageLoads(pages);
    QPointer<QAbstractButton> reload;
    if (failed.isEmpty()) {
        for (AlertView *alert : AlertView::visibleAlerts())
            for (QAbstractButton *button : alert->findChildren<QAbstractButton *>())
                if (button->text() == u"重新加载")
                    reload = button;
        if (!reload)
            return;
    } else {
        // An alert that said a refusal lies over the window: it is answered first.
        ScreenHarness::closeAlerts();
        QList<LoadFailedView *> parts;
        QList<LoadFailedView *> failedPages;
        for (LoadFailedView *view : failed)
            (InSight::enclosing<WebView>(view) ? failedPages : parts) << view;
        LoadFailedView *view = base && base->shownLoadFailedView() ? base->shownLoadFailedView()
                               : !parts.isEmpty()                  ? parts.first()
                                                                   : failedPages.first();
        reload = view->reloadButton();
    }
    // Pressed by keys before a tap or after it (by turns), while what it
    // sends is on its way: the first press does all that one tap does, and
    // the presses after it add nothing.
    const bool keysFirst = (int(build) + int(failure)) % 2 == 0;
    std::optional<ButtonPress::Way> first;
    QStringList sentByTheFirst;
    QList<QUrl> loadedByTheFirst;
    for (const ButtonPress::Way way : ButtonPress::ways(keysFirst)) {
        if (!reload || !ButtonPress::press(reload, way))
            continue;
        h.flush();
        if (!first) {
            first = way;
            sentByTheFirst = h.http.funcodes();
            loadedByTheFirst = pageLoads(pages);
            continue;
        }
        EXPECT_EQ(h.http.funcodes(), sentByTheFirst) << name.toStdString() << ": after " << ButtonPress::name(*first)
                                                     << " on 重新加载, " << ButtonPress::name(way) << " sends more";
        EXPECT_EQ(pageLoads(pages), loadedByTheFirst) << name.toStdString() << ": after " << ButtonPress::name(*first)
                                                      << " on 重新加载, " << ButtonPress::name(way) << " loads more";
    }
    ASSERT_TRUE(first) << name.toStdString() << ": a tap on 重新加载 does not reach it";
    const QList<QUrl> loadedAfter = pageLoads(pages);
    failTransport(h.http, failure);
    failPageLoads(pages, failure);
    h.flush();
    for (const QString &code : askedAgain)
        EXPECT_TRUE(h.http.funcodes().contains(code))
            << name.toStdString() << "'s 重新加载 does not ask " << code.toStdString() << " again (it asks "
            << h.http.funcodes().join(u',').toStdString() << ")";
    for (const QString &code : unanswered)
        EXPECT_LE(h.http.count(code), askedFirst.value(code))
            << name.toStdString() << "'s 重新加载 asks " << code.toStdString() << " more often than the screen did";
    for (const QUrl &address : unloadedInSight)
        EXPECT_GT(loadedAfter.count(address), loadedBefore.count(address))
            << name.toStdString() << "'s 重新加载 does not load " << address.toString().toStdString() << " again";
}

// What each table in sight shows, by table.
QHash<const TableView *, QStringList> tablesInSight(QWidget *screen)
{
    QHash<const TableView *, QStringList> out;
    for (TableView *table : screen->findChildren<TableView *>())
        if (InSight::isShown(table))
            out.insert(table, ScreenHarness::rows(table));
    return out;
}

using SegmentSwitchTest = ServiceUnreachableTest;

// A text a segment puts in its page, from an answer it had, loads as ever:
// the service is not asked. Its load ends, and the busy cover over the
// screen with it, so the next segment is in reach.
void finishTextsPut(const FakeWebPages &pages)
{
    for (FakeWebPage *page : pages.pages())
        if (page->url().scheme() == u"data")
            page->finishLoad();
}

// The screen's first loads are answered; then, the service out of reach or
// refusing, each other segment or tab is tapped, and pressed by keys before
// or after the tap where it takes the focus: it sends what one tap sends,
// each call once; whatever it asks that gets
// no answer is said (a failure view, an alert or a toast), and no table
// still shows the rows it showed under the segment before. Refused, the
// segment says no "暂无…" it did not say before, and no part that asked is
// blank or out of sight.
TEST_P(SegmentSwitchTest, ASegmentSwitchedWithoutTheServiceSaysSoAndShowsNoRowsOfAnother)
{
    const auto &[screen, build, failure] = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    useBuild(build);
    h.http.answerOthersWith(DemoService::answer);
    ScreenHarness::signIn(QStringLiteral("880001"), kStoredName, kStoredIdCard);
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    ViewController *made = screen.make();
    ASSERT_TRUE(made);
    h.showInStack(made);
    h.flush();
    finishTextsPut(pages);
    h.flush();
    ScreenHarness::closeAlerts();
    ViewController *top = h.topScreen();
    ASSERT_TRUE(top);
    const QString name = screen.name;
    const QList<QAbstractButton *> segments = InSight::otherSegments(top);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QPointer<QAbstractButton> segment = segments.at(i);
        if (!segment || !InSight::isShown(segment) || h.topScreen() != top)
            break;
        const QString segmentName = name + QStringLiteral(" ") + segment->text();
        const QHash<const TableView *, QStringList> before = tablesInSight(top);
        const QStringList saidBefore = nothingSaid(top);
        for (Toast *toast : h.window.findChildren<Toast *>())
            toast->hideAnimated(false);
        h.http.clearRequests();
        failTransport(h.http, failure);
        // Pressed by keys before a tap or after it (by turns): the first press
        // does all that one tap does, and the presses after it add nothing.
        // The segments and tabs take no focus (nobody reaches them by keys):
        // they are tapped alone, and one that takes the focus is pressed by
        // keys too.
        std::optional<ButtonPress::Way> first;
        QStringList sentByTheFirst;
        for (const ButtonPress::Way way : ButtonPress::ways((i + int(build) + int(failure)) % 2 == 0)) {
            if (!segment || !ButtonPress::press(segment, way))
                continue;
            h.flush();
            finishTextsPut(pages);
            h.flush();
            if (!first) {
                first = way;
                sentByTheFirst = h.http.funcodes();
                continue;
            }
            EXPECT_EQ(h.http.funcodes(), sentByTheFirst)
                << segmentName.toStdString() << ": after " << ButtonPress::name(*first) << " on it, "
                << ButtonPress::name(way) << " sends more";
        }
        if (!first) {
            ADD_FAILURE() << segmentName.toStdString() << ": a tap on it does not reach it";
            break;
        }
        // Each call once, as one tap sends it.
        QHash<QString, int> sends;
        for (const FakeHttpClient::Request &request : h.http.requests())
            ++sends[request.funcode + u' '
                    + QString::fromUtf8(QJsonDocument(request.args()).toJson(QJsonDocument::Compact))];
        for (auto it = sends.cbegin(); it != sends.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << segmentName.toStdString() << ": " << ButtonPress::name(*first) << " sends "
                                     << it.key().toStdString() << " " << it.value() << " times";
        // A segment that asks nothing shows what it has: reviewed, with why.
        EXPECT_EQ(h.http.requests().isEmpty(), kSegmentAsksNothing.contains(segmentName))
            << segmentName.toStdString()
            << (h.http.requests().isEmpty()
                    ? " asks nothing when chosen; review it with why"
                    : " is reviewed to ask nothing, but asks " + h.http.funcodes().join(u',').toStdString());
        if (!h.http.requests().isEmpty()) {
            const bool said = !InSight::failureViews(&h.window).isEmpty()
                              || !ScreenHarness::alertsWithButtons().isEmpty() || !h.toasts().isEmpty();
            EXPECT_TRUE(said) << segmentName.toStdString() << " asked " << h.http.funcodes().join(u',').toStdString()
                              << " without an answer and says nothing";
            const QHash<const TableView *, QStringList> after = tablesInSight(top);
            for (auto it = after.cbegin(); it != after.cend(); ++it)
                EXPECT_TRUE(it.value().isEmpty() || before.value(it.key()) != it.value())
                    << segmentName.toStdString()
                    << " shows the rows of the segment before it: " << it.value().join(u'|').toStdString();
            if (isRefusal(failure)) {
                const QString asked = h.http.funcodes().join(u',');
                for (const QString &said : nothingSaid(top))
                    EXPECT_TRUE(saidBefore.contains(said))
                        << segmentName.toStdString() << " says " << said.toStdString() << " though "
                        << asked.toStdString() << " was refused";
                for (const QString &part : InSight::blankParts(top) + hiddenParts(top))
                    ADD_FAILURE() << segmentName.toStdString() << ": " << part.toStdString() << " asked "
                                  << asked.toStdString() << ", was refused and shows nothing of it";
            }
        }
        ScreenHarness::closeAlerts();
        h.http.reachOthers();
    }
}

// The list holds every screen the sources declare; a base is there through its screens.
TEST(ReachableScreenTest, EveryScreenIsOnTheList)
{
    QHash<QString, QString> baseOf;
    static const QRegularExpression declaration(QStringLiteral(R"(^class (\w+)\s*(?:final\s*)?:\s*public (\w+))"),
                                                QRegularExpression::MultilineOption);
    QDirIterator headers(QStringLiteral(PC_SOURCE_DIR), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        QFile file(headers.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : declaration.globalMatch(text))
            baseOf.insert(match.captured(1), match.captured(2));
    }
    const auto isScreen = [&baseOf](QString name) {
        while (baseOf.contains(name)) {
            name = baseOf.value(name);
            if (name == u"BaseViewController")
                return true;
        }
        return false;
    };
    // The guide pages lie over the window at a new version's first start and ask the service nothing.
    QSet<QString> listed = {QStringLiteral("GvGuideViewController")};
    for (const ReachableScreen &screen : ReachableScreen::all())
        listed << screen.className();
    QSet<QString> bases;
    for (const QString &name : listed)
        for (QString base = baseOf.value(name); !base.isEmpty(); base = baseOf.value(base))
            bases << base;
    int screens = 0;
    for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
        if (!isScreen(it.key()))
            continue;
        ++screens;
        EXPECT_TRUE(listed.contains(it.key()) || bases.contains(it.key()))
            << it.key().toStdString() << " is a screen no test of every screen opens";
    }
    EXPECT_GT(screens, 100) << "the sources were read";
}

// Each screen reviewed to ask nothing until tapped is one the tests open.
TEST(ReachableScreenTest, EveryReviewedScreenIsOnTheList)
{
    QSet<QString> listed;
    for (const ReachableScreen &screen : ReachableScreen::all())
        listed << screen.name;
    for (auto it = QuietScreens::untilTapped().cbegin(); it != QuietScreens::untilTapped().cend(); ++it)
        EXPECT_TRUE(listed.contains(it.key())) << it.key().toStdString() << " is reviewed but no test opens it";
    for (auto it = kSegmentAsksNothing.cbegin(); it != kSegmentAsksNothing.cend(); ++it)
        EXPECT_TRUE(listed.contains(it.key().section(u' ', 0, 0)))
            << it.key().toStdString() << " is reviewed but no test opens it";
}

// Every reachable screen in both builds, the service failing so.
auto everyScreenIn(Failure failure)
{
    return ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                              ::testing::Values(Build::Region, Build::SingleHospital), ::testing::Values(failure));
}

// One suite per failure, so each runs in a process of its own.
INSTANTIATE_TEST_SUITE_P(Refused, ServiceUnreachableTest, everyScreenIn(Failure::Refused),
                         EveryScreenFixture<UnreachableCase>::caseName);
INSTANTIATE_TEST_SUITE_P(TimedOut, ServiceUnreachableTest, everyScreenIn(Failure::TimedOut),
                         EveryScreenFixture<UnreachableCase>::caseName);
INSTANTIATE_TEST_SUITE_P(Unreadable, ServiceUnreachableTest, everyScreenIn(Failure::Unreadable),
                         EveryScreenFixture<UnreachableCase>::caseName);
INSTANTIATE_TEST_SUITE_P(TokenRefused, ServiceUnreachableTest, everyScreenIn(Failure::TokenRefused),
                         EveryScreenFixture<UnreachableCase>::caseName);
INSTANTIATE_TEST_SUITE_P(Refused, SegmentSwitchTest, everyScreenIn(Failure::Refused),
                         EveryScreenFixture<UnreachableCase>::caseName);
INSTANTIATE_TEST_SUITE_P(RefusalWithWords, SegmentSwitchTest, everyScreenIn(Failure::RefusalWithWords),
                         EveryScreenFixture<UnreachableCase>::caseName);
INSTANTIATE_TEST_SUITE_P(BadGateway, ServiceUnreachableTest, everyScreenIn(Failure::BadGateway),
                         EveryScreenFixture<UnreachableCase>::caseName);
INSTANTIATE_TEST_SUITE_P(RefusalWithWords, ServiceUnreachableTest, everyScreenIn(Failure::RefusalWithWords),
                         EveryScreenFixture<UnreachableCase>::caseName);
INSTANTIATE_TEST_SUITE_P(RefusalWithoutWords, ServiceUnreachableTest, everyScreenIn(Failure::RefusalWithoutWords),
                         EveryScreenFixture<UnreachableCase>::caseName);

} // namespace
