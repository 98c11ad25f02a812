// A screen that shows the signed-in person's data hears when someone signs in
// or out: what it asked for the previous person is never heard, a failure
// view goes, and its own step runs while it is shown. A screen of one record
// of the person leaves its stack instead.
#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "core/SignOut.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableModel.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Records its calls' ends, its appearances and its person-change step.
class PersonScreen : public BaseViewController
{
public:
    // Following screens use PersonData::Lists and register a person-change step. Screens built
    // with false use None and register none.
    explicit PersonScreen(bool follows = true)
        : BaseViewController(follows ? PersonData::Lists : PersonData::None), m_follows(follows)
    { }

    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        if (m_follows)
            whenPersonChanges([this] { heard << QStringLiteral("person changed"); });
    }
    void viewWillAppear(bool animated) override
    {
        BaseViewController::viewWillAppear(animated);
        // This is recorded after the base class's viewWillAppear, so a step that waited for the
        // screen to appear lands before "appears" in heard.
        heard << QStringLiteral("appears");
    }
    // Asks for the signed-in person's data when forPerson.
    void ask(bool forPerson = false)
    {
        // The id is read from Session when the call is made, so a call after a change carries the
        // next person's id.
        const QJsonObject args = forPerson ? QJsonObject{{QStringLiteral("psnId"), Session::psnId()}} : QJsonObject{};
        api()
            .call(QStringLiteral("100203"), args, RequestScope::Errors::Alert)
            .complete([this] { heard << QStringLiteral("complete"); })
            .success([this] { heard << QStringLiteral("answer"); });
    }

    QStringList heard;

private:
    bool m_follows;
};

// A success answer with empty data. The last test in its group hears it as "answer".
const QJsonObject kAnswer{{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonObject{}}};

TEST(PersonChange, AShownScreenDropsWhatItAskedAndRunsItsStepAtOnce)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new PersonScreen;
    h.showInStack(screen);
    h.http.hang(QStringLiteral("100203"));
    screen->ask();
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100203")));
    // Puts a failure view up, so the sign-out has one to take away.
    screen->setLoadState({LoadState::Phase::Unanswered, {}});
    screen->heard.clear();

    SignOut::signOut();
    // The hanging call is ended at once, which is why "complete" comes before the step on a shown
    // screen.
    EXPECT_EQ(screen->heard, (QStringList{"complete", "person changed"}));
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    // The previous person's answer arrives after all: nobody hears it.
    h.http.releaseHanging(h.http.last(QStringLiteral("100203")).id, kAnswer);
    h.flush();
    EXPECT_EQ(screen->heard, (QStringList{"complete", "person changed"}));
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
}

TEST(PersonChange, ReloadAfterTheChangeSendsOnlyTheNextPersonsLoads)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"));
    auto *screen = new PersonScreen;
    h.showInStack(screen);
    h.http.fail(QStringLiteral("100203"));
    screen->ask(true);
    h.flush();
    ASSERT_NE(screen->shownLoadFailedView(), nullptr);

    ScreenHarness::signIn(QStringLiteral("880002"), QStringLiteral("李四"));
    // The change is announced by posting the notification after the new sign-in.
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    // The next person's load gets no answer either.
    screen->ask(true);
    h.flush();
    ASSERT_NE(screen->shownLoadFailedView(), nullptr);

    h.http.clearScript();
    // Clears the record of earlier requests, so the count below holds only what the reload sends.
    h.http.clearRequests();
    h.http.answerData(QStringLiteral("100203"), QJsonObject{});
    ScreenHarness::tapInWindow(screen->shownLoadFailedView()->reloadButton());
    h.flush();
    // Only the next person's failed load goes again, carrying that person's id.
    ASSERT_EQ(h.http.count(QStringLiteral("100203")), 1) << "the previous person's load is not sent again";
    EXPECT_EQ(h.http.last(QStringLiteral("100203")).args().value(QStringLiteral("psnId")).toString(),
              QStringLiteral("880002"));
}

TEST(PersonChange, AHiddenScreenRunsItsStepOnceAsItNextAppears)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new PersonScreen;
    NavigationController *nav = h.showInStack(screen);
    // A screen pushed on top hides the following screen while the person changes.
    nav->pushViewController(new PersonScreen(false), false);
    h.http.hang(QStringLiteral("100203"));
    screen->ask();
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100203")));
    screen->heard.clear();

    SignOut::signOut();
    ScreenHarness::signIn(QStringLiteral("880002"), QStringLiteral("李四"));
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    // The call ends at once even out of sight, but the step waits until the screen appears.
    EXPECT_EQ(screen->heard, QStringList{"complete"}) << "its calls end at once, its step waits";
    h.http.releaseHanging(h.http.last(QStringLiteral("100203")).id, kAnswer);
    h.flush();

    // Popping shows the screen again. The step runs once for both the sign-out and the sign-in,
    // before "appears".
    nav->popViewControllerAnimated(false);
    h.flush();
    EXPECT_EQ(screen->heard, (QStringList{"complete", "person changed", "appears"}))
        << "once for both changes, before the screen's own appearance";
    // Appearing again must not run the step a second time.
    nav->pushViewController(new PersonScreen(false), false);
    nav->popViewControllerAnimated(false);
    h.flush();
    EXPECT_EQ(screen->heard.count(QStringLiteral("person changed")), 1);
}

TEST(PersonChange, AScreenThatShowsNoPersonIsLeftAlone)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *screen = new PersonScreen(false);
    h.showInStack(screen);
    h.http.answerData(QStringLiteral("100203"), QJsonObject{});
    // The call was answered before the sign-out, so once flushed it completes and succeeds as
    // usual.
    screen->ask();
    screen->heard.clear();
    SignOut::signOut();
    h.flush();
    EXPECT_EQ(screen->heard, (QStringList{"complete", "answer"}));
}

// One record of the person: a label with it and a bar button acting on it.
class RecordScreen : public BaseViewController
{
public:
    RecordScreen() : BaseViewController(PersonData::Record) { }
    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        record = new QLabel(QStringLiteral("A's record"), this);
        (new QVBoxLayout(this))->addWidget(record);
        // The last test in this group expects this bar button to be gone after a sign-out.
        navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("留言")));
    }

    QLabel *record = nullptr;
};

TEST(PersonChange, ARecordScreenLeavesItsStackWithTheScreensAboveIt)
{
    enum class Over { Nothing, AnotherScreen, APresentation };
    for (const Over over : {Over::Nothing, Over::AnotherScreen, Over::APresentation}) {
        SCOPED_TRACE(over == Over::Nothing         ? "shown"
                     : over == Over::AnotherScreen ? "hidden under another screen"
                                                   : "under a presentation (the sign-in)");
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *list = new PersonScreen;
        NavigationController *nav = h.showInStack(list);
        QPointer<RecordScreen> record = new RecordScreen;
        nav->pushViewController(record, false);
        QPointer<PersonScreen> above;
        if (over == Over::AnotherScreen) {
            above = new PersonScreen(false);
            nav->pushViewController(above, false);
        } else if (over == Over::APresentation) {
            // The presented screen sits over the record screen; ownership passes through the
            // unique_ptr.
            record->present(std::make_unique<PersonScreen>(false), false);
        }
        h.flush();
        list->heard.clear();

        SignOut::signOut();
        // The stack is cut back to the list at once. With a presentation up, it is dismissed
        // before the record is checked as deleted.
        EXPECT_EQ(nav->viewControllers(), QList<ViewController *>{list});
        if (over == Over::APresentation)
            nav->dismissViewControllerAnimated(false);
        h.flush();
        EXPECT_TRUE(record.isNull()) << "the record screen is gone";
        EXPECT_TRUE(above.isNull());
        // The list below follows the person, so its step runs once when the stack returns to it.
        EXPECT_EQ(list->heard.count(QStringLiteral("person changed")), 1)
            << "the list it came from loads again, for nobody";
        EXPECT_TRUE(list->isAppeared());
    }
}

// A form's alerts ask about what it showed: they go with it, the one that
// says a load got no answer too, whose "重新加载" would ask for nobody.
TEST(PersonChange, TheAlertsOfAScreenGoWithIt)
{
    ScreenHarness h;
    ScreenHarness::signIn();
    auto *list = new PersonScreen;
    NavigationController *nav = h.showInStack(list);
    QPointer<RecordScreen> record = new RecordScreen;
    // setNoAnswerAlerts makes the failed call below put up an alert with buttons, one of the two
    // counted at 942.
    record->setNoAnswerAlerts(true);
    nav->pushViewController(record, false);
    h.flush();
    // Every call that has no script fails, so the record's call gets no answer.
    h.http.failOthers(-1004);
    record->api().call(QStringLiteral("100203"), {{QStringLiteral("psnId"), Session::psnId()}},
                       RequestScope::Errors::Silent);
    record->alert(QStringLiteral("预约成功"));
    h.flush();
    ASSERT_EQ(ScreenHarness::alertsWithButtons().size(), 2);

    SignOut::signOut();
    h.flush();
    EXPECT_TRUE(record.isNull());
    EXPECT_TRUE(ScreenHarness::alertsWithButtons().isEmpty())
        << ScreenHarness::alertsWithButtons().join(u';').toStdString();
    h.http.clearRequests();
    h.flush();
    // After the alerts go, nothing is sent later: no reload is left behind to ask for nobody.
    EXPECT_TRUE(h.http.requests().isEmpty());
}

TEST(PersonChange, ARecordScreenAtTheRootOfItsStackForgetsWhatItShowed)
{
    for (const bool presented : {false, true}) {
        SCOPED_TRACE(presented ? "presented over another screen" : "the root of a tab's stack");
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *record = new RecordScreen;
        if (presented) {
            auto *presenter = new PersonScreen(false);
            h.showInStack(presenter);
            // The record is presented inside a stack of its own, as 973 checks through
            // navigationController().
            presenter->present(std::unique_ptr<RecordScreen>(record), false);
        } else {
            h.showInStack(record);
        }
        h.flush();
        ASSERT_TRUE(record->record->isVisibleTo(record));

        SignOut::signOut();
        h.flush();
        // At the root there is nowhere to go back to, so the screen stays but hides its record and
        // drops its bar button.
        EXPECT_EQ(record->navigationController()->viewControllers(), QList<ViewController *>{record});
        EXPECT_FALSE(record->record->isVisibleTo(record)) << "nothing of the record shows";
        EXPECT_TRUE(record->navigationItem()->rightBarButtonItems().isEmpty()) << "nothing acts on it";
    }
}

// A list whose pages the test ends by hand.
class ForgettingList : public BaseViewController
{
public:
    ForgettingList() : BaseViewController(PersonData::None) { }
    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        table = new TableView(this);
        (new QVBoxLayout(this))->addWidget(table);
        table->setModel(&rows);
        // RefreshOnly, and the requester only records, so each page's ending is driven by hand
        // through end.
        paging = new ListPaging(
            table, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requests << request; }, this);
    }

    TableView *table = nullptr;
    ListPaging *paging = nullptr;
    TableModel<int> rows{[](int row, int) { return QVariant(row); }};
    QList<PageRequest> requests;
};

TEST(PersonChange, AForgottenListSaysNothingUntilItsNextPageEnds)
{
    for (const ListPaging::Ending ending : {ListPaging::Ending::Answered, ListPaging::Ending::Unreached}) {
        const bool failed = ending == ListPaging::Ending::Unreached;
        SCOPED_TRACE(failed ? "after a page that got no answer" : "after an empty page");
        ScreenHarness h;
        auto *list = new ForgettingList;
        h.showInStack(list);
        list->paging->reload();
        // An Answered ending with no rows shows the empty state; Unreached shows the failure
        // instead.
        list->paging->end(list->requests.at(0), ending);
        ASSERT_EQ(list->table->isLoadFailed(), failed);
        ASSERT_EQ(list->table->isEmptyStateShown(), !failed);

        list->paging->forget();
        EXPECT_FALSE(list->table->isLoadFailed());
        EXPECT_FALSE(list->table->isEmptyStateShown());
        // The request made before forget ends nothing, so the empty state stays hidden.
        list->paging->end(list->requests.at(0), ListPaging::Ending::Answered);
        EXPECT_FALSE(list->table->isEmptyStateShown()) << "the forgotten page ends nothing";

        list->paging->reload();
        ASSERT_EQ(list->requests.size(), 2);
        // An empty page for the new request is applied, and its ending brings the empty state
        // back.
        EXPECT_TRUE(list->paging->show(list->requests.at(1), list->rows, QList<int>{}));
        list->paging->end(list->requests.at(1), ListPaging::Ending::Answered);
        EXPECT_TRUE(list->table->isEmptyStateShown());
    }
}

// A list of the person's, one per segment, asked as the screen shows it.
class SegmentedPersonList : public BaseViewController
{
public:
    SegmentedPersonList() : BaseViewController(PersonData::Lists) { }
    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        table = new TableView(this);
        (new QVBoxLayout(this))->addWidget(table);
        table->setModel(&rows);
        paging = new ListPaging(
            table, ListPaging::Mode::RefreshOnly,
            [this](const PageRequest &request) {
                api()
                    .call<QJsonArray>(
                        QStringLiteral("102101"),
                        {{QStringLiteral("psnId"), Session::psnId()}, {QStringLiteral("payState"), segment}},
                        RequestScope::Errors::Silent)
                    .page(paging, request)
                    .success([this, request](const QJsonArray &answer) {
                        QStringList shown;
                        for (const QJsonValue &row : answer)
                            shown << row.toString();
                        paging->show(request, rows, shown);
                    });
            },
            this);
        paging->reload();
    }
    void choose(const QString &chosen)
    {
        // The segment is set before the reload, so the new request carries it.
        segment = chosen;
        paging->reload();
    }

    QString segment = QStringLiteral("1");
    TableView *table = nullptr;
    ListPaging *paging = nullptr;
    TableModel<QString> rows{
        [](const QString &row, int role) { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); }};
};

// A list follows its person by itself: signed out it forgets its rows and
// asks nothing; the next person's list is asked once, as the screen shows it
// (its segment), whether the change came while it was shown or out of sight.
TEST(PersonChange, AListIsAskedAgainForTheNextPersonAsTheScreenShowsIt)
{
    for (const bool outOfSight : {false, true}) {
        SCOPED_TRACE(outOfSight ? "out of sight" : "in sight");
        ScreenHarness h;
        ScreenHarness::signIn();
        // Every unscripted call is answered with one row made from its psnId and payState. For
        // example, 880002 with segment 0 gives the row 880002/0, which shows who was asked and
        // which segment.
        h.http.answerOthersWith([](const FakeHttpClient::Request &request) -> QJsonValue {
            const QJsonObject args = request.args();
            return QJsonObject{
                {QStringLiteral("code"), 0},
                {QStringLiteral("data"), QJsonArray{args.value(QStringLiteral("psnId")).toString() + QLatin1Char('/')
                                                    + args.value(QStringLiteral("payState")).toString()}}};
        });
        auto *list = new SegmentedPersonList;
        NavigationController *nav = h.showInStack(list);
        h.flush();
        // Switches to segment 0, so the test later checks that the next person's list keeps that
        // segment.
        list->choose(QStringLiteral("0"));
        h.flush();
        ASSERT_EQ(ScreenHarness::rows(list->table), QStringList{"880001/0"});
        if (outOfSight) {
            nav->pushViewController(new PersonScreen(false), false);
            h.flush();
        }

        h.http.clearRequests();
        SignOut::signOut();
        h.flush();
        EXPECT_TRUE(h.http.requests().isEmpty()) << "nobody signed in is asked nothing for";
        EXPECT_TRUE(list->rows.rows().isEmpty());
        // The rows are cleared without showing the empty state, since nothing was asked.
        EXPECT_FALSE(list->table->isEmptyStateShown());

        // Setting the id alone is enough: the list asks once, either on the flush while shown or
        // when the pop shows it again.
        Session::setPsnId(QStringLiteral("880002"));
        if (outOfSight)
            nav->popViewControllerAnimated(false);
        h.flush();
        ASSERT_EQ(h.http.count(QStringLiteral("102101")), 1);
        EXPECT_EQ(h.http.last(QStringLiteral("102101")).args().value(QStringLiteral("payState")).toString(),
                  QStringLiteral("0"));
        EXPECT_EQ(ScreenHarness::rows(list->table), QStringList{"880002/0"});
    }
}

} // namespace
