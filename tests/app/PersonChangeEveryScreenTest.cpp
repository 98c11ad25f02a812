// A person's data goes with the person, on every screen. Each screen a person
// can reach is opened for one person (A), its answers marked with A's
// marker, and A types the marker into every field; A signs out and another
// person (B) signs in. From then on nothing of A is on screen (a text, a
// field, a row, an alert, a page) or in any request, and "暂无…" of a screen
// that shows a person's data is only said after B's own answer. Every
// screen says how it takes the change (BaseViewController::PersonData).
#include "app/DemoService.h"
#include "app/EveryScreenFixture.h"
#include "app/ReachableScreen.h"
#include "app/WidgetTexts.h"
#include "common/BaseViewController.h"
#include "core/SignOut.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/ViewController.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    QString marker;
};

// A is the demo's person, whose lists the demo answers.
const Person kPersonA{QStringLiteral("880001"), QStringLiteral("ALPHA张"), QStringLiteral("110101199003071234"),
                      QStringLiteral("ALPHA")};
const Person kPersonB{QStringLiteral("880002"), QStringLiteral("BRAVO李"), QStringLiteral("110101199204051111"),
                      QStringLiteral("BRAVO")};

using Build = ScreenBuild;
using PersonCase = std::tuple<ReachableScreen, Build>;

QString bodyOf(const FakeHttpClient::Request &request)
{
    return QString::fromUtf8(QJsonDocument(request.body).toJson(QJsonDocument::Compact));
}

// Whether a text holds anything of the person: their marker, name, id or ID number.
bool holds(const QString &text, const Person &person)
{
    return text.contains(person.marker) || text.contains(person.psnId) || text.contains(person.idCard);
}

// The person a request asks for: the one whose id or ID number it carries.
std::optional<Person> asker(const FakeHttpClient::Request &request)
{
    const QString body = bodyOf(request);
    for (const Person &person : {kPersonA, kPersonB})
        if (body.contains(person.psnId) || body.contains(person.idCard))
            return person;
    return std::nullopt;
}

QJsonValue answerFor(const FakeHttpClient::Request &request)
{
    const std::optional<Person> person = asker(request);
    return person ? DemoService::markedAnswer(request, person->marker) : DemoService::answer(request);
}

void signInAs(const Person &person)
{
    ScreenHarness::signIn(person.psnId, person.name, person.idCard);
}

bool inSight(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

// Every text in the window a person can read: labels, buttons, fields, the
// rows of every table under every role, the alerts over it.
QStringList textsInSight(const QWidget *window)
{
    QStringList out;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (inSight(widget))
            out << WidgetTexts::of(widget);
    }
    for (AlertView *alert : AlertView::visibleAlerts())
        out << alert->title() + u'|' + alert->message();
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
        if (!inSight(widget))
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
        if (inSight(field) && field->isEnabled() && !field->isReadOnly())
            ScreenHarness::type(field, marker);
    for (QTextEdit *edit : window->findChildren<QTextEdit *>())
        if (inSight(edit) && edit->isEnabled() && !edit->isReadOnly())
            QTest::keyClicks(edit, marker);
    for (QPlainTextEdit *edit : window->findChildren<QPlainTextEdit *>())
        if (inSight(edit) && edit->isEnabled() && !edit->isReadOnly())
            QTest::keyClicks(edit, marker);
}

class PersonChangeEveryScreenTest : public EveryScreenFixture<PersonCase>
{
};

TEST_P(PersonChangeEveryScreenTest, NothingOfThePreviousPersonStaysOrIsAsked)
{
    const auto &[reachable, build] = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    useBuild(build);
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    signInAs(kPersonA);
    h.http.answerOthersWith(answerFor);
    ViewController *made = reachable.make();
    ASSERT_TRUE(made);
    const auto *screen = qobject_cast<BaseViewController *>(made);
    ASSERT_TRUE(screen);
    const BaseViewController::PersonData personData = screen->personData();
    h.showInStack(made);
    h.flush();
    typeIntoEveryField(&h.window, kPersonA.marker);
    h.flush();

    h.http.clearRequests();
    SignOut::signOut();
    h.flush();
    // Signed out, a screen shows what it shows to nobody: it asks nothing for nobody.
    for (const FakeHttpClient::Request &request : h.http.requests())
        EXPECT_FALSE(request.args().contains(QStringLiteral("psnId"))
                     && request.args().value(QStringLiteral("psnId")).toString().isEmpty())
            << reachable.name.toStdString() << " asks " << request.funcode.toStdString() << " for nobody";
    const qsizetype pagesBefore = pagesGiven(pages).size();
    h.http.clearRequests();
    signInAs(kPersonB);
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    if (h.presentedRoot())
        h.stack()->dismissViewControllerAnimated(false);
    h.flush();

    const std::string name = reachable.name.toStdString();
    for (const QString &text : textsInSight(&h.window))
        EXPECT_FALSE(holds(text, kPersonA)) << name << " still shows A's " << text.toStdString();
    for (const QString &given : pagesGiven(pages).mid(pagesBefore))
        EXPECT_FALSE(holds(given, kPersonA)) << name << " loads A's page " << given.toStdString();
    for (const FakeHttpClient::Request &request : h.http.requests())
        EXPECT_FALSE(holds(bodyOf(request), kPersonA))
            << name << " asks " << request.funcode.toStdString() << " for A after B signed in";
    if (personData != BaseViewController::PersonData::None) {
        const bool askedForB = std::any_of(h.http.requests().cbegin(), h.http.requests().cend(),
                                           [](const FakeHttpClient::Request &request) {
                                               const std::optional<Person> person = asker(request);
                                               return person && person->psnId == kPersonB.psnId;
                                           });
        for (const QString &said : nothingSaid(&h.window))
            EXPECT_TRUE(askedForB) << name << " says " << said.toStdString() << " without asking anything for B";
    }
}

std::string caseName(const ::testing::TestParamInfo<PersonCase> &info)
{
    return std::get<0>(info.param).name.toStdString()
           + EveryScreenFixture<PersonCase>::buildName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PersonChangeEveryScreenTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::Region, Build::SingleHospital)),
                         caseName);

} // namespace
} // namespace EveryScreenPersonChange
