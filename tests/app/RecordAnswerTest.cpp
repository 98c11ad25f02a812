// A record's answer is the record asked, or no usable answer. Every screen a
// person can reach is opened in both builds as its opener opens it; the codes
// the table of codes marks as one record's (ServiceCodes::recordArgument)
// that it asks are answered badly: an empty object, an empty list, no data,
// or the demo's record under another id (where the record names its id),
// and every other code as the demo answers it. The screen then shows its
// failure view, nothing of the bad answer and no action button a finger
// reaches (a pay, cancel or refund of an order the service did not give); one
// "重新加载" with the demo's answers brings the record. A record shown and
// asked again (the screen shown again) and answered badly stays as it was, and
// the patient is told. A screen of a person's record whose reads the table
// does not mark as a record's must be reviewed to read none.
#include "app/DemoService.h"
#include "app/EveryScreenFixture.h"
#include "app/InSight.h"
#include "app/ReachableScreen.h"
#include "app/RenderedParts.h"
#include "app/WidgetTexts.h"
#include "common/BaseViewController.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"
#include "service/ServiceCodes.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <gtest/gtest.h>

// Named: its helpers share a unit with the other tests of every screen.
namespace EveryRecordScreen {
namespace {

using Build = ScreenBuild;

// Reads of a person's that screens of one record ask, each with why its
// answer is no one record of an id: a new screen of a record whose code is
// neither marked in the table nor here fails.
const QHash<QString, QString> kReadsNoRecord = {
    {QStringLiteral("101001"), QStringLiteral("the person's inspection reports: a list, none is an answer")},
    {QStringLiteral("101003"), QStringLiteral("the person's lab reports: a list, none is an answer")},
    {QStringLiteral("101509"), QStringLiteral("the person's chronic diseases: a list, none is an answer")},
    {QStringLiteral("101514"), QStringLiteral("a visit's prescriptions: a list, none is an answer")},
    {QStringLiteral("101702"), QStringLiteral("the words left for the doctor: a list, none said yet is an answer")},
    {QStringLiteral("101802"),
     QStringLiteral("a visit's evaluation, or none: a visit not rated yet is answered with no evaluation, and its "
                    "form is the patient's to fill")},
    {QStringLiteral("102101"), QStringLiteral("a visit's charges: a list, none is an answer")},
    {QStringLiteral("102201"), QStringLiteral("an inpatient sheet's days: a list, none is an answer")},
    {QStringLiteral("102801"), QStringLiteral("the hospital's questionnaire of a kind, asked for the person")},
};

// How a record's answer is bad.
enum class BadAnswer { EmptyObject, EmptyList, NoData, AnotherId };

// Added to every text a person reads of the record asked, and of another record.
const QString kRecordMarker = QStringLiteral("RECORD");
const QString kOtherMarker = QStringLiteral("OTHER");

// The value with every id equal to asked (as text) named other instead.
QJsonValue withIdReplaced(const QJsonValue &value, const QString &asked, const QString &other)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &entry : value.toArray())
            out.append(withIdReplaced(entry, asked, other));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            out.insert(it.key(), withIdReplaced(it.value(), asked, other));
        return out;
    }
    if ((value.isString() || value.isDouble()) && ServiceValue::text(value) == asked)
        return other;
    return value;
}

// The bad answer to a record's request. The demo's record under another id
// is only one where the record names its id: madeAnother says so.
QJsonValue badAnswer(BadAnswer bad, const FakeHttpClient::Request &request, bool *madeAnother)
{
    switch (bad) {
    case BadAnswer::EmptyObject:
        return QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonObject()}};
    case BadAnswer::EmptyList:
        return QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonArray()}};
    case BadAnswer::NoData:
        return QJsonObject{{QStringLiteral("code"), 0}};
    case BadAnswer::AnotherId:
        break;
    }
    const QString asked = ServiceValue::text(request.args().value(ServiceCodes::recordArgument(request.funcode)));
    QJsonObject answer = DemoService::answer(request).toObject();
    const QJsonValue data = answer.value(QStringLiteral("data"));
    const QJsonValue another = withIdReplaced(data, asked, asked + QStringLiteral("9"));
    if (another != data)
        *madeAnother = true;
    answer.insert(QStringLiteral("data"), DemoService::withMarker(another, kOtherMarker));
    return answer;
}

bool isRecordCode(const QString &funcode)
{
    return !ServiceCodes::recordArgument(funcode).isNull();
}

// The record codes asked so far, each once.
QStringList recordCodesAsked(const FakeHttpClient &http)
{
    QStringList out;
    for (const QString &funcode : http.funcodes())
        if (isRecordCode(funcode) && !out.contains(funcode))
            out << funcode;
    return out;
}

// The answers of the demo, a record's with kRecordMarker in its texts.
QJsonValue demoAnswer(const FakeHttpClient::Request &request)
{
    return isRecordCode(request.funcode) ? DemoService::markedAnswer(request, kRecordMarker)
                                         : DemoService::answer(request);
}

// Every text in the window a person can read but the toasts'.
QStringList textsInSight(const QWidget *window)
{
    QStringList out;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        bool inToast = false;
        for (const QWidget *w = widget; w && !inToast; w = w->parentWidget())
            inToast = qobject_cast<const Toast *>(w) != nullptr;
        if (!inToast && InSight::nothingHides(widget))
            out << WidgetTexts::of(widget);
    }
    out.removeDuplicates();
    return out;
}

template <typename T>
const T *enclosing(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto *found = qobject_cast<const T *>(w))
            return found;
    return nullptr;
}

// The buttons a finger reaches in the window but 重新加载 and the bar's
// back: shown, enabled and not covered at their centre. On the bar only the
// top screen's right items act on what it shows.
QStringList actionButtonsReached(ScreenHarness &h)
{
    QSet<const QAbstractButton *> barActions;
    NavigationController *stack = h.stack();
    if (stack && stack->topViewController())
        for (BarButtonItem *item : stack->topViewController()->navigationItem()->rightBarButtonItems())
            if (const QAbstractButton *button = stack->navigationBar()->buttonForItem(item))
                barActions << button;
    QStringList out;
    for (QAbstractButton *button : h.window.findChildren<QAbstractButton *>()) {
        if (!InSight::isShown(button) || !button->isEnabled() || enclosing<LoadFailedView>(button))
            continue;
        if (enclosing<NavigationBar>(button) && !barActions.contains(button))
            continue;
        const QWidget *at = h.window.childAt(button->mapTo(&h.window, button->rect().center()));
        if (at == button || button->isAncestorOf(at))
            out << button->objectName() + u'(' + button->text() + u')';
    }
    return out;
}

void finishPageLoads(const FakeWebPages &pages)
{
    for (FakeWebPage *page : pages.pages())
        if (!page->loads().isEmpty())
            page->finishLoad();
}

void hideToasts(ScreenHarness &h)
{
    for (Toast *toast : h.window.findChildren<Toast *>())
        toast->hideAnimated(false);
}

using RecordCase = std::tuple<ReachableScreen, Build, BadAnswer>;

class RecordAnswerTest : public EveryScreenFixture<RecordCase>
{
protected:
    // The demo person signed in, the chosen hospital and its parameters.
    void prepare(Build build)
    {
        useBuild(build);
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("110101199003071234"));
        ScreenHarness::chooseHospital();
        DemoService::storeParameterTable();
    }
    // Every record asked answered badly, the rest as the demo answers.
    void answerRecordsBadly(ScreenHarness &h, BadAnswer bad)
    {
        h.http.answerOthersWith([this, bad](const FakeHttpClient::Request &request) {
            return isRecordCode(request.funcode) ? badAnswer(bad, request, &m_madeAnother)
                                                 : DemoService::answer(request);
        });
    }
    bool m_madeAnother = false;
};

// Answered badly the first time, the record's screen shows its failure view,
// nothing of the bad answer and no action button; one 重新加载 with the
// demo's answers brings the record.
TEST_P(RecordAnswerTest, ABadFirstAnswerShowsTheFailureViewUntilOneReloadBringsTheRecord)
{
    const auto &[screen, build, bad] = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    prepare(build);
    answerRecordsBadly(h, bad);
    ViewController *made = screen.make();
    ASSERT_TRUE(made);
    h.showInStack(made);
    h.flush();
    finishPageLoads(pages);
    h.flush();
    const QStringList asked = recordCodesAsked(h.http);
    if (asked.isEmpty())
        return; // it shows no record of an id
    if (bad == BadAnswer::AnotherId && !m_madeAnother)
        return; // its record names no id: another's is not told apart
    const std::string name = screen.name.toStdString() + " asking " + asked.join(u',').toStdString();
    EXPECT_FALSE(InSight::failureViews(&h.window).isEmpty())
        << name << " shows no failure view after a bad answer: " << textsInSight(&h.window).join(u" / ").toStdString();
    EXPECT_EQ(actionButtonsReached(h), QStringList()) << name << " offers an action for a record it did not get";
    for (const QString &part : RenderedParts::contentSeenUnderFailure(&h.window))
        ADD_FAILURE() << name << ": " << part.toStdString() << " draws its content under its failure view";
    EXPECT_EQ(InSight::holding(textsInSight(&h.window), kOtherMarker), QStringList())
        << name << " shows another record than the one asked";

    const QList<LoadFailedView *> failed = InSight::failureViews(&h.window);
    if (failed.isEmpty())
        return;
    h.http.answerOthersWith(demoAnswer);
    ScreenHarness::closeAlerts();
    auto *base = qobject_cast<BaseViewController *>(h.topScreen());
    LoadFailedView *reload = base && base->shownLoadFailedView() ? base->shownLoadFailedView() : failed.first();
    ScreenHarness::tapInWindow(reload->reloadButton());
    h.flush();
    finishPageLoads(pages);
    h.flush();
    EXPECT_TRUE(InSight::failureViews(&h.window).isEmpty()) << name << "'s 重新加载 brings no record";
    EXPECT_FALSE(InSight::holding(textsInSight(&h.window), kRecordMarker).isEmpty())
        << name
        << " shows nothing of its record after 重新加载: " << textsInSight(&h.window).join(u" / ").toStdString();
}

using RecordAskedAgainTest = RecordAnswerTest;

// A record shown, asked again as its screen shows again and answered badly,
// stays as it was: nothing of the bad answer shows, and a toast says the
// answer did not come.
TEST_P(RecordAskedAgainTest, ABadAnswerAskedAgainKeepsTheRecordShownAndSaysSo)
{
    const auto &[screen, build, bad] = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    prepare(build);
    h.http.answerOthersWith(demoAnswer);
    ViewController *made = screen.make();
    ASSERT_TRUE(made);
    h.showInStack(made);
    h.flush();
    finishPageLoads(pages);
    h.flush();
    if (recordCodesAsked(h.http).isEmpty())
        return; // it shows no record of an id
    const std::string name = screen.name.toStdString();
    ScreenHarness::closeAlerts();
    h.flush();
    const QStringList shown = textsInSight(&h.window);
    ASSERT_FALSE(InSight::holding(shown, kRecordMarker).isEmpty()) << name << " shows nothing of its record";
    ASSERT_TRUE(InSight::failureViews(&h.window).isEmpty()) << name;

    hideToasts(h);
    h.http.clearRequests();
    answerRecordsBadly(h, bad);
    h.stack()->pushViewController(new ViewController, false);
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    if (recordCodesAsked(h.http).isEmpty())
        return; // it asks its record once
    if (bad == BadAnswer::AnotherId && !m_madeAnother)
        return; // its record names no id: another's is not told apart
    EXPECT_TRUE(InSight::failureViews(&h.window).isEmpty()) << name << " hides the record it showed";
    EXPECT_EQ(textsInSight(&h.window), shown) << name << " no longer shows what it showed";
    EXPECT_EQ(InSight::holding(textsInSight(&h.window), kOtherMarker), QStringList())
        << name << " shows another record than the one asked";
    EXPECT_FALSE(h.toasts().isEmpty()) << name << " does not say its record did not come again";
}

using ScreenCase = std::tuple<ReachableScreen, Build>;

class RecordScreenReadsTest : public EveryScreenFixture<ScreenCase>
{
};

// A screen of one record of the person's reads its record by a code the
// table marks as a record's; any other read of the person's it asks is
// reviewed to answer no record of an id.
TEST_P(RecordScreenReadsTest, EveryReadOfAPersonsRecordIsMarkedOrReviewed)
{
    const auto &[screen, build] = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    EveryScreenFixture<ScreenCase>::useBuild(build);
    ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("110101199003071234"));
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    h.http.answerOthersWith(DemoService::answer);
    ViewController *made = screen.make();
    ASSERT_TRUE(made);
    const auto *base = qobject_cast<BaseViewController *>(made);
    if (!base || base->personData() != BaseViewController::PersonData::Record) {
        delete made;
        return;
    }
    h.showInStack(made);
    h.flush();
    finishPageLoads(pages);
    h.flush();
    for (const QString &funcode : h.http.funcodes()) {
        const ServiceCodes::Entry *entry = ServiceCodes::find(funcode);
        if (!entry || entry->kind != ServiceCodes::Kind::Read || entry->whose != ServiceCodes::Whose::Person)
            continue;
        EXPECT_TRUE(isRecordCode(funcode) || kReadsNoRecord.contains(funcode))
            << screen.name.toStdString() << " shows a record of the person's and reads " << funcode.toStdString()
            << " (" << entry->what << "), which the table does not mark as a record's and no review says is none";
    }
}

TEST(RecordScreenReviewTest, EveryCodeReviewedToReadNoRecordIsAPersonsReadTheTableDoesNotMark)
{
    for (auto it = kReadsNoRecord.cbegin(); it != kReadsNoRecord.cend(); ++it) {
        const ServiceCodes::Entry *entry = ServiceCodes::find(it.key());
        ASSERT_NE(entry, nullptr) << it.key().toStdString() << " is no code the app sends";
        EXPECT_EQ(entry->kind, ServiceCodes::Kind::Read) << it.key().toStdString();
        EXPECT_EQ(entry->whose, ServiceCodes::Whose::Person) << it.key().toStdString();
        EXPECT_FALSE(isRecordCode(it.key())) << it.key().toStdString() << " (" << it.value().toStdString()
                                             << ") is marked as a record's and reviewed as none";
    }
}

// Every reachable screen in both builds, its records answered so.
auto everyScreenAnswered(BadAnswer bad)
{
    return ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                              ::testing::Values(Build::Region, Build::SingleHospital), ::testing::Values(bad));
}

// One suite per bad answer, so each runs in a process of its own.
INSTANTIATE_TEST_SUITE_P(EmptyObject, RecordAnswerTest, everyScreenAnswered(BadAnswer::EmptyObject),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(EmptyList, RecordAnswerTest, everyScreenAnswered(BadAnswer::EmptyList),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(NoData, RecordAnswerTest, everyScreenAnswered(BadAnswer::NoData),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AnotherId, RecordAnswerTest, everyScreenAnswered(BadAnswer::AnotherId),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(EmptyObject, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::EmptyObject),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(EmptyList, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::EmptyList),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(NoData, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::NoData),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AnotherId, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::AnotherId),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(EveryScreen, RecordScreenReadsTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::Region, Build::SingleHospital)),
                         EveryScreenFixture<ScreenCase>::caseName);

} // namespace
} // namespace EveryRecordScreen
