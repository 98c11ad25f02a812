// A person's data goes with the person, on every screen. Each screen a person
// can reach is opened for one person (A): every answer given while A is
// signed in is A's and marked with A's marker (but for what the service
// answers everyone alike), the device holds A's messages, what an opener
// hands over is A's, and A types the marker into every field. A screen that
// shows a person's data must show something of A then. A signs out and
// another person (B) signs in, whose answers are B's from then on. From then
// on nothing of A is on screen (a text, a field, a row, an alert, a page;
// A's marker, ids, numbers or their masked forms) or in any request, and
// "暂无…" of a screen that shows a person's data is only said after B's own
// answer. Every screen says how it takes the change
// (BaseViewController::PersonData).
#include "accounts/models/UserInfo.h"
#include "app/DemoService.h"
#include "app/DemoTruth.h"
#include "app/EveryScreenFixture.h"
#include "app/InSight.h"
#include "app/ReachableScreen.h"
#include "app/WidgetTexts.h"
#include "common/BaseViewController.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "core/SignOut.h"
#include "core/UserDefaultsUtils.h"
#include "platform/json/ServiceValue.h"
#include "health/models/HealthIdentity.h"
#include "messages/models/DrugReminderList.h"
#include "messages/models/MedicationReminderRules.h"
#include "messages/models/MessageCategoryRules.h"
#include "messages/stores/LocalDBManager.h"
#include "messages/stores/LocalNotificationHandler.h"
#include "messages/stores/PushMessage.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/ViewController.h"
#include "sandbox-service/FixtureStore.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

// Named: its helpers share a unit with the other person tests.
namespace EveryScreenPersonChange {
namespace {

struct Person
{
    QString psnId;
    QString name;
    QString idCard;
    QString phone;
    QString marker;
};

// A is the demo's person, whose lists the demo answers; B is the demo's other account.
const Person kPersonA{QStringLiteral("880001"), QStringLiteral("ALPHA张"), QStringLiteral("110101199003071234"),
                      QStringLiteral("13800138000"), QStringLiteral("ALPHA")};
const Person kPersonB{QStringLiteral("880002"), QStringLiteral("BRAVO李"), QStringLiteral("110101199505052345"),
                      QStringLiteral("13900139000"), QStringLiteral("BRAVO")};

// Entries whose screen shows a person's data (PersonData Record or Lists)
// but nothing of A, even with A's answers, messages and typing, each with
// what it shows: the change cannot be seen on them.
const QHash<QString, QString> kShowsNothingOfThePerson = {
    {QStringLiteral("ChinaBankWebViewController_ForACharge"),
     QStringLiteral("a pay desk: the bank's page of one charge, its address holds the order's number only")},
    {QStringLiteral("ChinaBankWebViewController_ForACheckup"),
     QStringLiteral("a pay desk: the bank's page of one checkup, its address holds the order's number only")},
    {QStringLiteral("ChinaBankWebViewController_ForARegistration"),
     QStringLiteral("a pay desk: the bank's page of one booking, its address holds the order's number only")},
    {QStringLiteral("PayDiagnosisViewController_ForASettlement"),
     QStringLiteral("a pay desk: the bank's page of one settlement, its address holds the order's number only")},
    {QStringLiteral("QRcodeViewController_ForACharge"),
     QStringLiteral("a charge's code for the hospital's machine: the order's number and the amount, no text")},
    {QStringLiteral("SingleHosMyLineNumberViewController"),
     QStringLiteral("opens on the departments' queues, everyone's; the person's numbers are under the other "
                    "segment")},
};

// Entries whose screen reads B's data from the device, not the service:
// what they say of B is an answer without a request.
const QHash<QString, QString> kAnsweredByTheDevice = {
    {QStringLiteral("MyMessageViewController"),
     QStringLiteral("the message store's categories, read for the signed-in person at once")},
};

// Entries that say, opened with nobody signed in, what nobody has: each with why.
const QHash<QString, QString> kSaysWhatNobodyHas = {
    {QStringLiteral("MyHealthViewController"),
     QStringLiteral("the health tab signed out: 未登录 over a cover saying nobody has a file")},
    {QStringLiteral("MyMessageViewController"), QStringLiteral("the message store holds nobody's messages")},
    {QStringLiteral("LocalFeedBackViewController"), QStringLiteral("the message store holds nobody's replies")},
    {QStringLiteral("LocalMedicationRemindViewController"),
     QStringLiteral("the message store holds nobody's reminders")},
};

// Codes the service answers everyone alike with: asked for no one in
// particular, their answers are nobody's, whoever is signed in. Every other
// answer given while A is signed in is A's.
const QHash<QString, QString> kAnswersEveryone = {
    {QStringLiteral("10010701"), QStringLiteral("the hospital's parameter table")},
    {QStringLiteral("100103"), QStringLiteral("the kinds of cards")},
    {QStringLiteral("100108"), QStringLiteral("the condition lists")},
    {QStringLiteral("100130"), QStringLiteral("the doctors' titles and the hospitals' levels")},
    {QStringLiteral("10020701"), QStringLiteral("the hospital's kinds of cards")},
    {QStringLiteral("10021901"), QStringLiteral("the user agreement")},
    {QStringLiteral("100225"), QStringLiteral("what the app shares")},
    {QStringLiteral("100401"), QStringLiteral("the hospital's news")},
    {QStringLiteral("100402"), QStringLiteral("a news item")},
    {QStringLiteral("100403"), QStringLiteral("the kinds of news")},
    {QStringLiteral("100404"), QStringLiteral("the service statement")},
    {QStringLiteral("10040401"), QStringLiteral("the hospital's notices")},
    {QStringLiteral("100501"), QStringLiteral("the hospital's information")},
    {QStringLiteral("100502"), QStringLiteral("the hospital's floors")},
    {QStringLiteral("100503"), QStringLiteral("a department's experts")},
    {QStringLiteral("100505"), QStringLiteral("the hospital's departments")},
    {QStringLiteral("100510"), QStringLiteral("the region's departments")},
    {QStringLiteral("100511"), QStringLiteral("the region's doctors")},
    {QStringLiteral("100701"), QStringLiteral("a department's doctors")},
    {QStringLiteral("10070201"), QStringLiteral("a doctor's schedules")},
    {QStringLiteral("100707"), QStringLiteral("a schedule")},
    {QStringLiteral("100708"), QStringLiteral("a schedule's numbers")},
    {QStringLiteral("100723"), QStringLiteral("the experts' schedules by day")},
    {QStringLiteral("100802"), QStringLiteral("the departments' queues")},
    {QStringLiteral("101201"), QStringLiteral("the car park")},
    {QStringLiteral("102401"), QStringLiteral("the kinds of checkups")},
    {QStringLiteral("102402"), QStringLiteral("the checkup packages")},
    {QStringLiteral("102403"), QStringLiteral("a checkup package")},
    {QStringLiteral("102412"), QStringLiteral("a package's days")},
    {QStringLiteral("300101"), QStringLiteral("the region's system")},
    {QStringLiteral("300105"), QStringLiteral("the region's hospitals")},
    {QStringLiteral("300106"), QStringLiteral("the home's tiles")},
    {QStringLiteral("300107"), QStringLiteral("the region's districts")},
};

using Build = ScreenBuild;
using PersonCase = std::tuple<ReachableScreen, Build>;

QString bodyOf(const FakeHttpClient::Request &request)
{
    return QString::fromUtf8(QJsonDocument(request.body).toJson(QJsonDocument::Compact));
}

// The texts a push of the person makes on the device that hold none of the
// marker: the count ahead in a queue call.
QStringList pushTexts(const Person &person)
{
    QStringList out;
    for (const QJsonObject &push : DemoService::pushes(person.psnId)) {
        const QJsonObject queue =
            push.value(QStringLiteral("data")).toObject().value(QStringLiteral("queuingBean")).toObject();
        if (queue.contains(QStringLiteral("beforeNum")))
            out << MessageCategoryRules::queueText(queue.value(QStringLiteral("beforeNum")).toString());
    }
    return out;
}

// What a screen may show of the person: the marker, their id, ID number and
// phone, and the masked forms the app makes of them.
QStringList formsOf(const Person &person)
{
    UserInfo user;
    user.idCard = person.idCard;
    user.mobile = person.phone;
    SingleRelation relative;
    relative.idCard = person.idCard;
    relative.phone = person.phone;
    return QStringList{person.marker,
                       person.psnId,
                       person.idCard,
                       person.phone,
                       user.idCardWithHide(),
                       user.phoneWithHide(),
                       relative.idCardWithHide(),
                       relative.phoneWithHide(),
                       HealthIdentity::idCardText(person.idCard)};
}

const QStringList &formsOfA()
{
    static const QStringList forms = formsOf(kPersonA) + pushTexts(kPersonA);
    return forms;
}

// The first of A's forms the text holds, if any.
std::optional<QString> ofA(const QString &text)
{
    for (const QString &form : formsOfA())
        if (text.contains(form))
            return form;
    return std::nullopt;
}

// The person a request asks for: the one whose id, ID number or phone it carries.
std::optional<Person> asker(const FakeHttpClient::Request &request)
{
    const QString body = bodyOf(request);
    for (const Person &person : {kPersonA, kPersonB})
        if (body.contains(person.psnId) || body.contains(person.idCard) || body.contains(person.phone))
            return person;
    return std::nullopt;
}

// The demo's answers are its person's, A's: for anyone else A's ids and numbers become B's.
QJsonValue asB(const QJsonValue &value)
{
    if (value.isString()) {
        QString text = value.toString();
        if (text == kPersonA.psnId)
            return kPersonB.psnId;
        return text.replace(kPersonA.idCard, kPersonB.idCard).replace(kPersonA.phone, kPersonB.phone);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &entry : value.toArray())
            out.append(asB(entry));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            out.insert(it.key(), asB(it.value()));
        return out;
    }
    return value;
}

// Every answer given while A is signed in is A's, but what the service
// answers everyone alike; answers given after are B's.
QJsonValue answerFor(const FakeHttpClient::Request &request)
{
    const bool everyones = kAnswersEveryone.contains(request.funcode) && !asker(request);
    if (Session::psnId() == kPersonA.psnId)
        return everyones ? DemoService::answer(request) : DemoService::markedAnswer(request, kPersonA.marker);
    QJsonObject answer = asB(DemoService::answer(request)).toObject();
    if (!everyones && Session::psnId() == kPersonB.psnId && answer.contains(QStringLiteral("data")))
        answer.insert(QStringLiteral("data"),
                      DemoService::withMarker(answer.value(QStringLiteral("data")), kPersonB.marker));
    return answer;
}

void signInAs(const Person &person)
{
    ScreenHarness::signIn(person.psnId, person.name, person.idCard);
    Session::setPhone(person.phone);
}

// The person's messages on the device, the person signed in: the demo's
// pushes, marked, filed as the app files a push, and a medication reminder
// of theirs that fired, filed as the app files it.
void fileMessagesOf(const Person &person)
{
    LocalDBManager &store = LocalDBManager::sharedManager();
    for (const QJsonObject &push : DemoService::pushes(person.psnId))
        EXPECT_TRUE(PushMessage::file(DemoService::withMarker(push, person.marker).toObject(), store))
            << "the store does not file " << QJsonDocument(push).toJson(QJsonDocument::Compact).toStdString();
    FakeHttpClient::Request reminders;
    reminders.funcode = QStringLiteral("102301");
    reminders.body = {{QStringLiteral("args"), QJsonObject{{QStringLiteral("psnId"), person.psnId}}}};
    const QList<DrugReminder> entries =
        DrugReminderList::from(
            DemoService::markedAnswer(reminders, person.marker).toObject().value(QStringLiteral("data")))
            .value_or(DrugReminderList())
            .drugReminderList;
    ASSERT_FALSE(entries.isEmpty()) << "the demo has no medication reminder";
    const MedicationReminderModel fired =
        MedicationReminderRules::fromReminderEntry(entries.first(), ChosenHospital::hosName());
    store.insertMedicationRemindWithDic({{QStringLiteral("message"), LocalNotificationHandler::alertBody(fired)},
                                         {QStringLiteral("time"), QString::asprintf("%f", double(Clock::nowMSecs()))}});
}

// Every text in the window a person can read: labels, buttons, fields, the
// rows of every table under every role, the alerts over it.
QStringList textsInSight(const QWidget *window)
{
    QStringList out;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (InSight::nothingHides(widget))
            out << WidgetTexts::of(widget);
    }
    for (AlertView *alert : AlertView::visibleAlerts())
        out << alert->title() + u'|' + alert->message();
    // A row's text under several roles is one text.
    out.removeDuplicates();
    return out;
}

// What the pages in sight were given to show.
QStringList pagesGiven(const FakeWebPages &pages)
{
    QStringList out;
    for (FakeWebPage *page : pages.pages()) {
        for (const QUrl &url : page->loads())
            out << url.toString();
        out << page->htmlLoads();
    }
    return out;
}

// "暂无…" said in sight, outside a failure view: on a label or as a table's empty state.
QStringList nothingSaid(const QWidget *window)
{
    QStringList out;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!InSight::nothingHides(widget))
            continue;
        bool underFailure = false;
        for (const QWidget *w = widget; w && !underFailure; w = w->parentWidget())
            underFailure = qobject_cast<const LoadFailedView *>(w) != nullptr;
        if (underFailure)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->text().contains(u"暂无"))
            out << label->text();
    }
    return out;
}

// A types the marker into every field in sight.
void typeIntoEveryField(QWidget *window, const QString &marker)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        if (InSight::nothingHides(field) && field->isEnabled() && !field->isReadOnly())
            ScreenHarness::type(field, marker);
    for (QTextEdit *edit : window->findChildren<QTextEdit *>())
        if (InSight::nothingHides(edit) && edit->isEnabled() && !edit->isReadOnly())
            QTest::keyClicks(edit, marker);
    for (QPlainTextEdit *edit : window->findChildren<QPlainTextEdit *>())
        if (InSight::nothingHides(edit) && edit->isEnabled() && !edit->isReadOnly())
            QTest::keyClicks(edit, marker);
}

// The arguments that name a person.
const QStringList kPersonKeys = {QStringLiteral("psnId"),   QStringLiteral("idCard"),  QStringLiteral("cardId"),
                                 QStringLiteral("patName"), QStringLiteral("phone"),   QStringLiteral("telNumber"),
                                 QStringLiteral("mobile"),  QStringLiteral("realName")};

// What a request sent while nobody is signed in says of a person that it
// may not: a person's call at all (DemoTruth::isThePersons), A's ids, numbers
// or name (kept from before), or an empty person's value on a call not
// reviewed to name nobody (DemoTruth::namesWhoeverIsSignedIn).
QStringList namedForNobody(const FakeHttpClient::Request &request)
{
    QStringList out;
    if (DemoTruth::isThePersons(request))
        out << QStringLiteral("a call of the person's");
    if (const std::optional<QString> form = ofA(bodyOf(request)))
        out << QStringLiteral("A's ") + *form;
    const QJsonObject args = request.args();
    for (const QString &key : kPersonKeys)
        if (args.contains(key) && ServiceValue::text(args.value(key)).isEmpty()
            && !DemoTruth::namesWhoeverIsSignedIn().contains(request.funcode))
            out << QStringLiteral("an empty ") + key;
    return out;
}

// The codes of the person's calls among the requests (the demo says whose a call is).
QSet<QString> personsCodes(const QList<FakeHttpClient::Request> &requests)
{
    QSet<QString> out;
    for (const FakeHttpClient::Request &request : requests)
        if (DemoTruth::isThePersons(request))
            out << request.funcode;
    return out;
}

// Entries whose screen shows a person's data and asks nothing of the
// person's, A's or B's, each with why: it neither asks for B nor leaves
// when B signs in.
const QHash<QString, QString> kAsksNothingOfThePerson = {
    {QStringLiteral("HospitalizationInformationViewController"),
     QStringLiteral("a query form filled from the signed-in person's stored name and ID number: B's at once")},
    {QStringLiteral("NewInputViewController_ForTheHospital"),
     QStringLiteral("the report query form filled from the signed-in person's stored name and ID number: B's at once")},
    {QStringLiteral("NewInputViewController_ForTheRegion"),
     QStringLiteral("the report query form filled from the signed-in person's stored name and ID number: B's at once")},
    {QStringLiteral("NewLoginViewController"),
     QStringLiteral("the sign-in form, which shows the remembered user name only: asks only when 登录 is tapped")},
};

// Calls a list asked for A that it does not ask for B, by entry and code,
// each with why: what B's answers lead to differs.
const QHash<QString, QString> kNotAskedOfB = {
    {QStringLiteral("MyHealthViewController 100203"),
     QStringLiteral("B has no card: the health tab covers itself and asks for no file")},
    {QStringLiteral("MyHealthViewController 101520"),
     QStringLiteral("B has no card: the health tab covers itself and asks for no overview")},
};

class PersonChangeEveryScreenTest : public EveryScreenFixture<PersonCase>
{
protected:
    void SetUp() override
    {
        EveryScreenFixture<PersonCase>::SetUp();
        // Openers hand over what A's lists and menus showed.
        DemoService::setHandedOverMarker(kPersonA.marker);
    }
    void TearDown() override
    {
        DemoService::setHandedOverMarker(QString());
        EveryScreenFixture<PersonCase>::TearDown();
    }
};

TEST_P(PersonChangeEveryScreenTest, NothingOfThePreviousPersonStaysOrIsAsked)
{
    const auto &[reachable, build] = GetParam();
    const std::string name = reachable.name.toStdString();
    ScreenHarness h;
    FakeWebPages pages;
    useBuild(build);
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    signInAs(kPersonA);
    fileMessagesOf(kPersonA);
    h.http.answerOthersWith(answerFor);
    ViewController *made = reachable.make();
    ASSERT_TRUE(made);
    auto *screen = qobject_cast<BaseViewController *>(made);
    ASSERT_TRUE(screen);
    const QPointer<BaseViewController> shown = screen;
    const BaseViewController::PersonData personData = screen->personData();
    h.showInStack(made);
    h.flush();
    typeIntoEveryField(&h.window, kPersonA.marker);
    h.flush();

    // What shows a person's data shows A's now, or the change could not be seen.
    std::optional<QString> shownOfA;
    for (const QString &text : textsInSight(&h.window) + pagesGiven(pages))
        if (!shownOfA && ofA(text))
            shownOfA = text;
    if (kShowsNothingOfThePerson.contains(reachable.name)) {
        EXPECT_FALSE(shownOfA) << name << " is reviewed to show nothing of A, but shows "
                               << shownOfA.value_or(QString()).toStdString();
    } else if (personData != BaseViewController::PersonData::None) {
        EXPECT_TRUE(shownOfA) << name << " shows a person's data but nothing of A before the change: give it A's "
                              << "data, or review it in kShowsNothingOfThePerson";
    }

    // What the screen asked of A's, to be asked again of B's.
    const QSet<QString> askedOfA = personsCodes(h.http.requests());
    h.http.clearRequests();
    SignOut::signOut();
    h.flush();
    // Signed out, a screen shows what it shows to nobody: it asks nothing for nobody.
    for (const FakeHttpClient::Request &request : h.http.requests())
        for (const QString &named : namedForNobody(request))
            ADD_FAILURE() << name << " asks " << request.funcode.toStdString() << " with " << named.toStdString()
                          << " after A signed out";
    const qsizetype pagesBefore = pagesGiven(pages).size();
    h.http.clearRequests();
    signInAs(kPersonB);
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    if (h.presentedRoot())
        h.stack()->dismissViewControllerAnimated(false);
    h.flush();

    for (const QString &text : textsInSight(&h.window))
        if (const std::optional<QString> form = ofA(text))
            ADD_FAILURE() << name << " still shows A's " << form->toStdString() << " in " << text.toStdString();
    for (const QString &given : pagesGiven(pages).mid(pagesBefore))
        if (const std::optional<QString> form = ofA(given))
            ADD_FAILURE() << name << " loads A's " << form->toStdString() << " in a page: " << given.toStdString();
    for (const FakeHttpClient::Request &request : h.http.requests())
        if (const std::optional<QString> form = ofA(bodyOf(request)))
            ADD_FAILURE() << name << " asks " << request.funcode.toStdString() << " with A's " << form->toStdString()
                          << " after B signed in";
    if (personData == BaseViewController::PersonData::None)
        return;
    const bool askedForB = kAnsweredByTheDevice.contains(reachable.name)
                           || std::any_of(h.http.requests().cbegin(), h.http.requests().cend(),
                                          [](const FakeHttpClient::Request &request) {
                                              const std::optional<Person> person = asker(request);
                                              return person && person->psnId == kPersonB.psnId;
                                          });
    for (const QString &said : nothingSaid(&h.window))
        EXPECT_TRUE(askedForB) << name << " says " << said.toStdString() << " without asking anything for B";
    // The change happened on the screen: it asked for B, left its stack, or
    // closed (a record at the root of a stack hides what it showed).
    const bool stays = shown && h.stack() && h.stack()->viewControllers().contains(shown.data());
    const bool closed = shown && shown->api().isClosed();
    if (!askedForB && stays && !closed) {
        EXPECT_TRUE(kAsksNothingOfThePerson.contains(reachable.name))
            << name << " shows a person's data, but after B signed in it neither asked anything for B, left its "
            << "stack nor closed: nothing of B will show";
    }
    // A list of the person's follows the person: what was asked for A is asked for B.
    if (stays && !closed) {
        const QSet<QString> askedOfB = personsCodes(h.http.requests());
        for (const QString &code : askedOfA)
            if (!askedOfB.contains(code) && !kNotAskedOfB.contains(reachable.name + u' ' + code))
                ADD_FAILURE() << name << " asked " << code.toStdString() << " for A but not for B";
    }
}

// What the test was reviewed with is what it opens and asks: each entry
// reviewed to show nothing of the person is one it opens, each code that
// answers everyone alike is one the demo answers.
TEST(PersonChangeReviewTest, EveryEntryReviewedToShowNothingOfThePersonIsOpened)
{
    QSet<QString> listed;
    for (const ReachableScreen &screen : ReachableScreen::all())
        listed << screen.name;
    for (const QHash<QString, QString> *reviewed :
         {&kShowsNothingOfThePerson, &kAnsweredByTheDevice, &kSaysWhatNobodyHas, &kAsksNothingOfThePerson})
        for (auto it = reviewed->cbegin(); it != reviewed->cend(); ++it)
            EXPECT_TRUE(listed.contains(it.key())) << it.key().toStdString() << " is reviewed but no entry opens it";
    for (auto it = kNotAskedOfB.cbegin(); it != kNotAskedOfB.cend(); ++it) {
        EXPECT_TRUE(listed.contains(it.key().section(u' ', 0, 0)))
            << it.key().toStdString() << " is reviewed but no entry opens it";
        EXPECT_TRUE(DemoTruth::codeAnswersByPerson(it.key().section(u' ', 1)))
            << it.key().toStdString() << " names no call of the person's";
    }
}

TEST(PersonChangeReviewTest, EveryCodeThatAnswersEveryoneAlikeIsTheDemos)
{
    for (auto it = kAnswersEveryone.cbegin(); it != kAnswersEveryone.cend(); ++it)
        EXPECT_FALSE(DemoService::fixtures().answers(it.key(), Clock::nowMSecs()).isEmpty())
            << it.key().toStdString() << " (" << it.value().toStdString() << ") is no code the demo answers";
}

using NobodySignedInTest = PersonChangeEveryScreenTest;

// Opened while nobody is signed in (a list pushed after a sign-out, a screen
// a link opens), a screen of a person's data asks nothing of a person's: no
// call of the person's, nothing naming A (the person who went) and no empty
// person's value; and it says of nothing that there is none ("暂无…")
// without an answer.
TEST_P(NobodySignedInTest, NothingIsAskedForNobody)
{
    const auto &[reachable, build] = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    useBuild(build);
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    h.http.answerOthersWith(DemoService::answer);
    // Made as its opener makes it, then shown to nobody: the person went
    // meanwhile, with everything a sign-out takes.
    signInAs(kPersonA);
    ViewController *made = reachable.make();
    ASSERT_TRUE(made);
    const auto *screen = qobject_cast<BaseViewController *>(made);
    ASSERT_TRUE(screen);
    for (const QString &key : SignOut::removedKeys())
        UserDefaultsUtils::removeValueWithKey(key);
    ASSERT_FALSE(Session::isSignedIn());
    if (screen->personData() == BaseViewController::PersonData::None) {
        delete made;
        return;
    }
    h.showInStack(made);
    h.flush();
    // Shown again, as a screen left open is.
    h.stack()->pushViewController(new ViewController, false);
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    const std::string name = reachable.name.toStdString();
    for (const FakeHttpClient::Request &request : h.http.requests())
        for (const QString &named : namedForNobody(request))
            ADD_FAILURE() << name << " asks " << request.funcode.toStdString() << " with " << named.toStdString()
                          << " while nobody is signed in";
    if (h.http.requests().isEmpty() && !kSaysWhatNobodyHas.contains(reachable.name))
        for (const QString &said : nothingSaid(&h.window))
            ADD_FAILURE() << name << " says " << said.toStdString() << " without asking anything";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, NobodySignedInTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::Region, Build::SingleHospital)),
                         EveryScreenFixture<PersonCase>::caseName);
INSTANTIATE_TEST_SUITE_P(EveryScreen, PersonChangeEveryScreenTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::Region, Build::SingleHospital)),
                         EveryScreenFixture<PersonCase>::caseName);

} // namespace
} // namespace EveryScreenPersonChange
