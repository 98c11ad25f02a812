// An answer lands only where its part still wants it. Every screen a person
// can reach is opened in both builds as its opener opens it, with the demo's
// answers. On each segmented bar, tab strip, filter or search field in sight
// one choice is made with its load on its way, and another before the first
// answers, so two loads of one part are in flight; then they end: the newer
// answered first or last, or the older refused with words or left without
// an answer after the newer was answered. Each way the screen shows what the
// newer answer alone showed: nothing of the older's, no alert or toast of
// it, no failure view, nothing "重新加载" would send again. Input goes
// through the window: a second tap the busy cover takes makes no second
// load, and a search field under the cover keeps the focus for the keys.
// The other road: a screen shown again while its load is slow (another
// screen pushed over it and popped, twice) has its load twice in flight,
// ended the same four ways.
#include "app/DemoService.h"
#include "app/EveryScreenFixture.h"
#include "app/InSight.h"
#include "app/ReachableScreen.h"
#include "app/WidgetTexts.h"
#include "common/BaseViewController.h"
#include "common/ChooseDocTitleOrHosLevelCollectionViewCell.h"
#include "common/FilterPanel.h"
#include "common/RequestScope.h"
#include "common/RkDropDownListView.h"
#include "common/SelectableButton.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

// Named: its helpers share a unit with the other tests of every screen.
namespace EveryScreenOvertaking {
namespace {

using Build = ScreenBuild;
using OvertakingCase = std::tuple<ReachableScreen, Build>;

// Each answer's texts end with the marker of its load.
const QString kNewer = QStringLiteral("NEWER");
const QString kOlder = QStringLiteral("OLDER");
// The service's own words when it refuses the older load.
const QString kOlderRefusal = QStringLiteral("查询未受理OLDER");

// How the two loads end, in order.
enum class Ending {
    NewerFirst,      // the newer answered, then the older
    OlderFirst,      // the older answered, then the newer
    OlderRefused,    // the newer answered, then the older refused with words
    OlderUnanswered, // the newer answered, then the older without an answer
};

const char *endingName(Ending ending)
{
    switch (ending) {
    case Ending::NewerFirst:
        return "the newer answered first";
    case Ending::OlderFirst:
        return "the older answered first";
    case Ending::OlderRefused:
        return "the older refused after the newer answered";
    case Ending::OlderUnanswered:
        return "the older without an answer after the newer answered";
    }
    return "";
}

// One choice a person makes on a control, through the window.
using Choice = std::function<void(ScreenHarness &)>;

// A control in sight and the two choices made on it, one after the other.
struct Control
{
    QString name;
    Choice first;
    Choice second;
};

// Whether a tap at the widget's centre reaches it through the window: the
// busy cover over a screen takes the taps meant for what lies under it.
bool reaches(QWidget *widget)
{
    QWidget *top = widget->window();
    const QWidget *at = top->childAt(widget->mapTo(top, widget->rect().center()));
    return at && (at == widget || widget->isAncestorOf(at));
}

// A tap on the button, which the busy cover takes while it lies over it.
Choice tapOn(QAbstractButton *button)
{
    return [target = QPointer<QAbstractButton>(button)](ScreenHarness &) {
        if (target)
            ScreenHarness::tapInWindow(target);
    };
}

// The filter's option grid dropped down from the bar's second button, where
// an option of the first section that offers a choice is tapped, then "确定".
// The first choice takes its second option; the second its third, or its first.
Choice filterOn(RkDropDownListView *bar, QWidget *screen, bool first)
{
    return [bar = QPointer<RkDropDownListView>(bar), screen = QPointer<QWidget>(screen), first](ScreenHarness &h) {
        if (!bar || !screen)
            return;
        ScreenHarness::tapInWindow(bar->btn2());
        h.flush();
        for (FilterPanel *panel : screen->findChildren<FilterPanel *>()) {
            if (!InSight::isShown(panel))
                continue;
            for (int section = 0; section < panel->sectionCount(); ++section) {
                const QList<ChooseDocTitleOrHosLevelCollectionViewCell *> options = panel->items(section);
                if (options.size() < 2)
                    continue;
                ScreenHarness::tapInWindow(options.at(first ? 1 : (options.size() > 2 ? 2 : 0)));
                ScreenHarness::tapInWindow(panel->confirmButton());
                return;
            }
        }
    };
}

// A term typed into the search field and sent with Return through the
// window. The field is tapped first where a tap reaches it; the busy cover
// takes taps, not keys, so under it the field keeps the focus it had.
Choice searchIn(QLineEdit *field, const QString &term)
{
    return [field = QPointer<QLineEdit>(field), term](ScreenHarness &) {
        if (!field)
            return;
        if (reaches(field))
            ScreenHarness::tapInWindow(field);
        ScreenHarness::type(field, term);
        ScreenHarness::pressKeyThroughWindow(field, Qt::Key_Return);
    };
}

bool isSearchField(const QLineEdit *field)
{
    return field->objectName().compare(QStringLiteral("searchBar"), Qt::CaseInsensitive) == 0;
}

// Every control in sight that chooses what a part of the screen shows: its
// segmented bars, tab strips and filters, and the search fields of the
// screen and its bar, in the order found, so a screen opened again finds
// the same.
QList<Control> controlsInSight(QWidget *screen)
{
    QList<Control> out;
    for (const InSight::Segments &bar : InSight::segments(screen)) {
        // Two others, or one and back to the chosen one.
        QList<QAbstractButton *> order = bar.others;
        if (bar.chosen)
            order << bar.chosen;
        if (order.size() < 2)
            continue;
        out << Control{QStringLiteral("segments %1, then %2").arg(order.at(0)->text(), order.at(1)->text()),
                       tapOn(order.at(0)), tapOn(order.at(1))};
    }
    for (RkDropDownListView *bar : screen->findChildren<RkDropDownListView *>())
        if (InSight::isShown(bar) && InSight::isShown(bar->btn2()))
            out << Control{QStringLiteral("filter ") + bar->btn2()->text(), filterOn(bar, screen, true),
                           filterOn(bar, screen, false)};
    for (QLineEdit *field : screen->window()->findChildren<QLineEdit *>())
        if (InSight::isShown(field) && isSearchField(field))
            out << Control{QStringLiteral("search 王, then 王建国"), searchIn(field, QStringLiteral("王")),
                           searchIn(field, QStringLiteral("王建国"))};
    return out;
}

template <typename T>
bool within(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (qobject_cast<const T *>(w))
            return true;
    return false;
}

// Every text a person can read in the window, sorted: labels, buttons,
// fields, every table's rows, and what each page in sight was last given.
// Busy indicators and toasts are not the screen's content.
QStringList textsInSight(const QWidget *window)
{
    QStringList out;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || within<ProgressHUD>(widget))
            continue;
        for (const QString &text : WidgetTexts::of(widget))
            if (!text.trimmed().isEmpty())
                out << text;
        if (auto *view = qobject_cast<WebView *>(widget)) {
            if (const FakeWebPage *page = FakeWebPages::of(view)) {
                if (!page->htmlLoads().isEmpty())
                    out << QStringLiteral("page: ") + page->htmlLoads().last();
                if (!page->loads().isEmpty())
                    out << QStringLiteral("page: ") + page->loads().last().toString();
            }
        }
    }
    out.sort();
    return out;
}

QStringList holding(const QStringList &texts, const QString &marker)
{
    QStringList out;
    for (const QString &text : texts)
        if (text.contains(marker))
            out << text;
    return out;
}

// One screen opened as its opener opens it, in a world of its own, answered
// as the demo answers: each answer marked with the marker of the moment.
class OpenedScreen
{
public:
    OpenedScreen(const ReachableScreen &screen, Build build) : m_marker(std::make_shared<QString>())
    {
        EveryScreenFixture<OvertakingCase>::useBuild(build);
        h.http.answerOthersWith([marker = m_marker](const FakeHttpClient::Request &request) {
            return marker->isEmpty() ? DemoService::answer(request) : DemoService::markedAnswer(request, *marker);
        });
        ScreenHarness::signIn();
        ScreenHarness::chooseHospital();
        DemoService::storeParameterTable();
        ViewController *made = screen.make();
        if (!made)
            return;
        h.showInStack(made);
        h.flush();
        ScreenHarness::closeAlerts();
        top = h.topScreen();
        hideToasts();
    }

    // What the answers to come are marked with.
    void markAnswers(const QString &marker) { *m_marker = marker; }
    void hideToasts()
    {
        for (Toast *toast : h.window.findChildren<Toast *>())
            toast->hideAnimated(false);
    }
    // The requests a step sends, each left hanging until the test ends it.
    QList<FakeHttpClient::Request> sentBy(const std::function<void()> &step)
    {
        h.http.clearRequests();
        h.http.hangOthers();
        step();
        h.flush();
        return h.http.requests();
    }
    void answer(const QList<FakeHttpClient::Request> &requests, const QString &marker)
    {
        markAnswers(marker);
        for (const FakeHttpClient::Request &request : requests)
            h.http.releaseHanging(request.id, DemoService::markedAnswer(request, marker));
        h.flush();
    }
    void refuse(const QList<FakeHttpClient::Request> &requests)
    {
        markAnswers(kOlder);
        for (const FakeHttpClient::Request &request : requests)
            h.http.releaseHanging(
                request.id, QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), kOlderRefusal}});
        h.flush();
    }
    void leaveUnanswered(const QList<FakeHttpClient::Request> &requests)
    {
        markAnswers(kOlder);
        for (const FakeHttpClient::Request &request : requests)
            h.http.failHanging(request.id);
        h.flush();
    }

    // What the older load's ending must not have done: said anything, left
    // a failure view or anything to send again, or shown its texts.
    void expectNothingOfTheOlder(const std::string &what)
    {
        const QStringList texts = textsInSight(&h.window);
        EXPECT_EQ(holding(texts, kOlder), QStringList()) << what << " shows the older answer's texts";
        EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList()) << what << " alerts";
        EXPECT_EQ(h.toasts(), QStringList()) << what << " says something in a toast";
        EXPECT_TRUE(InSight::failureViews(&h.window).isEmpty()) << what << " shows a failure view";
        if (auto *base = qobject_cast<BaseViewController *>(h.topScreen())) {
            EXPECT_EQ(base->api().unansweredCount(), 0) << what << " keeps a load for 重新加载 to send again";
        }
    }

    ScreenHarness h;
    FakeWebPages pages;
    QPointer<ViewController> top;

private:
    std::shared_ptr<QString> m_marker;
};

// Whether the demo's answers to the requests hold texts a person reads.
bool holdReadableTexts(const QList<FakeHttpClient::Request> &requests)
{
    return std::any_of(requests.cbegin(), requests.cend(), [](const FakeHttpClient::Request &request) {
        return DemoService::markedAnswer(request, kNewer) != DemoService::answer(request);
    });
}

// What the newer answer must show.
enum class NewerShown {
    Texts,    // its texts, where it holds any: the part shows the answer
    Anything, // what it leaves in sight (a screen shown again may keep what it showed)
};

// Two loads of one part made on an opened screen, the older by one step
// and the newer by the next, ended so: the screen then shows what the newer
// answer alone showed (newerAlone, kept from the first ending that saw it),
// and nothing of the older's. False when the steps made no two loads.
bool endTwoLoads(OpenedScreen &opened, const std::function<void()> &olderStep, const std::function<void()> &newerStep,
                 Ending ending, NewerShown shown, std::optional<QStringList> &newerAlone, const std::string &what)
{
    const QList<FakeHttpClient::Request> older = opened.sentBy(olderStep);
    const QList<FakeHttpClient::Request> newer = opened.sentBy(newerStep);
    if (older.isEmpty() || newer.isEmpty())
        return false;
    opened.h.http.reachOthers();
    if (ending == Ending::OlderFirst) {
        opened.answer(older, kOlder);
        opened.answer(newer, kNewer);
    } else {
        opened.answer(newer, kNewer);
        const QStringList answered = textsInSight(&opened.h.window);
        if (!newerAlone)
            newerAlone = answered;
        switch (ending) {
        case Ending::NewerFirst:
            opened.answer(older, kOlder);
            break;
        case Ending::OlderRefused:
            opened.refuse(older);
            break;
        case Ending::OlderUnanswered:
            opened.leaveUnanswered(older);
            break;
        case Ending::OlderFirst:
            break;
        }
        EXPECT_EQ(textsInSight(&opened.h.window), answered)
            << what << ": the older's ending changed what the newer answer shows";
    }
    if (newerAlone) {
        EXPECT_EQ(textsInSight(&opened.h.window), *newerAlone) << what << " shows other than the newer answer alone";
        if (shown == NewerShown::Texts && holdReadableTexts(newer)) {
            EXPECT_FALSE(holding(*newerAlone, kNewer).isEmpty()) << what << ": nothing of the newer answer is in sight";
        }
    }
    opened.expectNothingOfTheOlder(what);
    return true;
}

const Ending kEndings[] = {Ending::NewerFirst, Ending::OlderFirst, Ending::OlderRefused, Ending::OlderUnanswered};

class OvertakenLoadTest : public EveryScreenFixture<OvertakingCase>
{
};

TEST_P(OvertakenLoadTest, TwoLoadsOfOnePartShowTheNewerWhicheverEndsFirst)
{
    const auto &[screen, build] = GetParam();
    int controls = 1;
    for (int index = 0; index < controls; ++index) {
        std::optional<QStringList> newerAlone;
        for (const Ending ending : kEndings) {
            OpenedScreen opened(screen, build);
            ASSERT_TRUE(opened.top);
            const QList<Control> found = controlsInSight(opened.top);
            controls = int(found.size());
            if (index >= controls)
                return;
            const Control &control = found.at(index);
            const std::string what =
                (screen.name + u' ' + control.name + QStringLiteral(" (")).toStdString() + endingName(ending) + ")";
            SCOPED_TRACE(what);
            // A choice that asks nothing, or one the busy cover took, makes no second load of its part.
            if (!endTwoLoads(
                    opened, [&] { control.first(opened.h); }, [&] { control.second(opened.h); }, ending,
                    NewerShown::Texts, newerAlone, what))
                break;
        }
    }
}

using ShownAgainTest = OvertakenLoadTest;

// Another screen pushed over it and popped: the screen shows again.
void showAgain(ScreenHarness &h)
{
    h.stack()->pushViewController(new ViewController, false);
    h.flush();
    h.stack()->popViewControllerAnimated(false);
}

TEST_P(ShownAgainTest, AScreenShownAgainWhileItsLoadIsSlowKeepsTheNewerAnswer)
{
    const auto &[screen, build] = GetParam();
    std::optional<QStringList> newerAlone;
    for (const Ending ending : kEndings) {
        OpenedScreen opened(screen, build);
        ASSERT_TRUE(opened.top);
        // Only a screen of the root stack is shown again this way.
        if (opened.h.stack()->topViewController() != opened.top)
            return;
        const std::string what = screen.name.toStdString() + " shown again (" + endingName(ending) + ")";
        SCOPED_TRACE(what);
        // A screen that loads once is not asked again.
        if (!endTwoLoads(
                opened, [&] { showAgain(opened.h); }, [&] { showAgain(opened.h); }, ending, NewerShown::Anything,
                newerAlone, what))
            return;
    }
}

std::string caseName(const ::testing::TestParamInfo<OvertakingCase> &info)
{
    return std::get<0>(info.param).name.toStdString()
           + EveryScreenFixture<OvertakingCase>::buildName(std::get<1>(info.param));
}

// Every reachable screen in both builds.
auto everyScreen()
{
    return ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                              ::testing::Values(Build::Region, Build::SingleHospital));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, OvertakenLoadTest, everyScreen(), caseName);
INSTANTIATE_TEST_SUITE_P(EveryScreen, ShownAgainTest, everyScreen(), caseName);

} // namespace
} // namespace EveryScreenOvertaking
