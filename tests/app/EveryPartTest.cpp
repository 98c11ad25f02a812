// Every kind of part a load fills shows its content or its failure view,
// never both. A load of the part gets no answer, or is refused by a code
// nobody says, while the part shows nothing: a refusal is no empty answer.
// A later load, started from its callbacks as the homes' start does,
// answers and puts content in. The failure view stays up, alone:
// what came is neither drawn nor tapped (a tap where "重新加载" is reaches
// "重新加载"), until the load sent again is answered.
//
// The same holds on every screen a person can reach, in both builds, for
// every part found there, whatever its kind: each code the screen asks as
// it opens gets no answer alone, every other is answered as the demo
// answers, and the part it leaves failing shows its failure view, drawn,
// with nothing of its content drawn and "重新加载" reached by a tap. One
// press of "重新加载", by a tap or by a key before or after a tap, sends
// that load again once and nothing that was answered; answered, its content
// is drawn. Every kind of part the sources declare is met so on some screen.
#include "app/ButtonPress.h"
#include "app/DemoService.h"
#include "app/EveryScreenFixture.h"
#include "app/InSight.h"
#include "app/QuietScreens.h"
#include "app/ReachableScreen.h"
#include "app/RenderedParts.h"
#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "platform/ui/LoadArea.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"
#include "registration/PriceFailureBar.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

enum class Kind { Screen, Table, TileArea, PriceBar };

class PartScreen : public BaseViewController
{
public:
    PartScreen() : BaseViewController(PersonData::None) { }
};

// One part in a screen, as the test sees it.
struct Part
{
    // The part the loads fill; nullptr: the screen itself.
    LoadPart *part = nullptr;
    // Its failure view while it is up.
    std::function<QWidget *()> failure;
    std::function<QAbstractButton *()> reload;
    // Puts in what an answer gives: once, over the whole of the part's room.
    // Nothing for a part that shows nothing of its own.
    std::function<QWidget *()> fill;
    // Taps its content got.
    std::function<int()> contentTaps;
};

struct PartCase
{
    const char *name;
    Kind kind;
    // The failing load is refused by a code, with words, instead of getting no answer.
    bool refused;
};

const QString kRefusedWords = QStringLiteral("医院系统升级中，暂停服务");

class EveryPartTest : public ::testing::TestWithParam<PartCase>, protected ScreenHarness
{
protected:
    void SetUp() override
    {
        screen = new PartScreen;
        show(screen);
        layout = new QVBoxLayout(screen);
        layout->setContentsMargins(0, 0, 0, 0);
        part = make(GetParam().kind);
        flush();
    }

    Part make(Kind kind)
    {
        Part made;
        switch (kind) {
        case Kind::Screen:
            made.failure = [this] { return screen->shownLoadFailedView(); };
            made.reload = [this]() -> QAbstractButton * {
                LoadFailedView *view = screen->shownLoadFailedView();
                return view ? view->reloadButton() : nullptr;
            };
            made.fill = [this] { return button(screen, [this](QPushButton *b) { b->setGeometry(screen->rect()); }); };
            made.contentTaps = [this] { return taps; };
            break;
        case Kind::Table: {
            auto *table = new TableView(screen);
            auto *model = new TableModel<QString>(
                [](const QString &row, int role) { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); },
                table);
            table->setModel(model);
            layout->addWidget(table);
            QObject::connect(table, &TableView::rowTapped, screen, [this] { ++taps; });
            made.part = table;
            made.failure = [table] { return table->loadFailedView(); };
            made.reload = [table] { return table->loadFailedView()->reloadButton(); };
            made.fill = [table, model]() -> QWidget * {
                QStringList rows;
                for (int i = 0; i < 40; ++i)
                    rows << QStringLiteral("第%1行").arg(i + 1);
                model->setRows(rows);
                return table->listView();
            };
            made.contentTaps = [this] { return taps; };
            break;
        }
        case Kind::TileArea: {
            auto *area = new LoadArea(screen);
            area->setMinimumHeight(300);
            layout->addWidget(area);
            layout->addStretch(1);
            area->setShowsContent([this] { return bool(content); });
            made.part = area;
            made.failure = [area] { return area->loadFailedView(); };
            made.reload = [area] { return area->loadFailedView()->reloadButton(); };
            made.fill = [this, area] {
                return button(area, [area](QPushButton *b) {
                    b->setMinimumHeight(300);
                    area->contentLayout()->addWidget(b);
                });
            };
            made.contentTaps = [this] { return taps; };
            break;
        }
        case Kind::PriceBar: {
            layout->addStretch(1);
            auto *bar = new PriceFailureBar(screen);
            layout->addWidget(bar);
            made.part = bar;
            made.failure = [bar] { return bar; };
            made.reload = [bar] { return bar->retryButton(); };
            made.fill = []() -> QWidget * { return nullptr; };
            made.contentTaps = [] { return 0; };
            break;
        }
        }
        return made;
    }

    // The content button, made once, as an answer's success builds it.
    QWidget *button(QWidget *parent, const std::function<void(QPushButton *)> &place)
    {
        if (!content) {
            auto *made = new QPushButton(QStringLiteral("门诊缴费"), parent);
            QObject::connect(made, &QPushButton::clicked, screen, [this] { ++taps; });
            place(made);
            made->show();
            content = made;
        }
        return content;
    }

    // The load of the part that gets no answer, and from its callbacks the
    // load that puts content in.
    void load()
    {
        auto failing = screen->api().call<QJsonValue>(QStringLiteral("10010701"), {}, RequestScope::Errors::Silent);
        if (part.part)
            failing.fills(part.part);
        failing.complete([this] {
            auto filling = screen->api().call<QJsonValue>(QStringLiteral("300106"), {}, RequestScope::Errors::Silent);
            if (part.part)
                filling.fills(part.part);
            filling.success([this] { filled = part.fill(); });
        });
    }

    // Seen, and what a tap at its middle reaches.
    static bool inSight(QWidget *widget) { return RenderedParts::reached(widget); }

    LoadPart *loadPart() const { return part.part ? part.part : static_cast<LoadPart *>(screen.data()); }

    // The failing load's ending, as the case has it.
    void scriptTheFailure()
    {
        if (GetParam().refused)
            http.answer(QStringLiteral("10010701"), QJsonObject{{"code", 1}, {"messageOut", kRefusedWords}});
        else
            http.fail(QStringLiteral("10010701"));
    }

    void expectOnlyTheFailure(const char *when)
    {
        SCOPED_TRACE(when);
        QWidget *failure = part.failure();
        ASSERT_TRUE(failure && InSight::isShown(failure)) << "its failure view is up";
        if (GetParam().refused) {
            const QList<QLabel *> labels = failure->findChildren<QLabel *>();
            EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
                return label->text() == kRefusedWords;
            })) << "it says the refusal's words";
        }
        EXPECT_EQ(loadPart()->failureView(), failure);
        EXPECT_TRUE(RenderedParts::drawnIn(failure, {failure})) << "its failure view is drawn";
        ASSERT_TRUE(part.reload() && inSight(part.reload())) << "a tap on 重新加载 reaches it";
        EXPECT_FALSE(inSight(filled)) << "what came meanwhile lies neither over it nor beside it";
        EXPECT_FALSE(RenderedParts::contentDrawn(loadPart())) << "nothing of what came meanwhile is drawn";
    }

    QPointer<PartScreen> screen;
    QVBoxLayout *layout = nullptr;
    Part part;
    QPointer<QWidget> content;
    QPointer<QWidget> filled;
    int taps = 0;
};

TEST_P(EveryPartTest, WhatAnswersWhileItsFailureIsUpStaysUnderItUntilTheFailureIsAnswered)
{
    scriptTheFailure();
    http.answerData(QStringLiteral("300106"), QJsonObject{{"list", QJsonArray()}});
    load();
    flush();
    ASSERT_EQ(bool(filled), GetParam().kind != Kind::PriceBar) << "the later load answered";
    expectOnlyTheFailure("the later load answered");

    // Tapped where a person taps it, "重新加载" sends again what failed.
    http.clearRequests();
    tapInWindow(part.reload());
    flush();
    EXPECT_EQ(http.count(QStringLiteral("10010701")), 1);
    EXPECT_EQ(part.contentTaps(), 0);
    expectOnlyTheFailure("sent again without an answer");

    http.clearScript();
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    http.answerData(QStringLiteral("300106"), QJsonObject{{"list", QJsonArray()}});
    tapInWindow(part.reload());
    flush();
    QWidget *failure = part.failure();
    EXPECT_FALSE(failure && InSight::isShown(failure)) << "answered, no failure view is up";
    if (GetParam().kind != Kind::PriceBar) {
        EXPECT_TRUE(inSight(filled)) << "what came is in sight";
        EXPECT_TRUE(RenderedParts::contentDrawn(loadPart())) << "what came is drawn";
    }
    EXPECT_EQ(part.contentTaps(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPart, EveryPartTest,
                         ::testing::Values(PartCase{"TheScreen", Kind::Screen, false},
                                           PartCase{"ATable", Kind::Table, false},
                                           PartCase{"TheHomesTileArea", Kind::TileArea, false},
                                           PartCase{"TheBookingsPriceBar", Kind::PriceBar, false},
                                           PartCase{"TheScreenRefused", Kind::Screen, true},
                                           PartCase{"ATableRefused", Kind::Table, true},
                                           PartCase{"TheHomesTileAreaRefused", Kind::TileArea, true},
                                           PartCase{"TheBookingsPriceBarRefused", Kind::PriceBar, true}),
                         [](const ::testing::TestParamInfo<PartCase> &info) { return std::string(info.param.name); });

} // namespace

// Named: its helpers share a unit with the other tests of every screen.
namespace EveryPartOnEveryScreen {
namespace {

using Build = ScreenBuild;
using ScreenCase = std::tuple<ReachableScreen, Build>;

// Codes a screen asks as it opens whose failure alone draws no failure,
// by "entry code", each with why: a new one fails until it is reviewed.
const QHash<QString, QString> kDrawsNoFailure = {
    {QStringLiteral("HomeViewController 100228"),
     QStringLiteral("the consent check in the background: the home stays as it is")},
    {QStringLiteral("RegionHomeViewController 100228"),
     QStringLiteral("the consent check in the background: the home stays as it is")},
    {QStringLiteral("HomeViewController 100501"),
     QStringLiteral("the hospital's banners beside the tiles: the placeholder picture stays")},
    {QStringLiteral("RegionHomeViewController 300101"),
     QStringLiteral("the region's banners behind the shown tiles: the placeholder picture stays")},
    {QStringLiteral("MeBarViewController 100203"), QStringLiteral("the stored person stays shown")},
    {QStringLiteral("AccountSetViewController 100203"), QStringLiteral("the stored person stays shown")},
    {QStringLiteral("LocalFeedBackViewController 101601"),
     QStringLiteral("the unread count reported in the background; the message store stays shown")},
    {QStringLiteral("LocalLineNumberViewController 101601"),
     QStringLiteral("the unread count reported in the background; the message store stays shown")},
    {QStringLiteral("LocalMedicationRemindViewController 101601"),
     QStringLiteral("the unread count reported in the background; the message store stays shown")},
    {QStringLiteral("LocalRegistrationRemindViewController 101601"),
     QStringLiteral("the unread count reported in the background; the message store stays shown")},
    {QStringLiteral("LocalVisitDocViewController 101601"),
     QStringLiteral("the unread count reported in the background; the message store stays shown")},
};

// Kinds of part the sources declare that no screen shows failing, with why.
const QHash<QString, QString> kKindsNoScreenShows = {
    {QStringLiteral("PriceFailureBar"),
     QStringLiteral("the booking asks its price (100727) only for a register type and IF_REAL_COST the demo's "
                    "schedules and parameters do not give; EveryKindOfPart/EveryPartTest draws it")},
};

// A call as it went: its code and arguments, but the device's id, which
// every harness makes anew.
QString callOf(const FakeHttpClient::Request &request)
{
    QJsonObject args = request.args();
    args.remove(QStringLiteral("appImei"));
    return request.funcode + u' ' + QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
}

void finishPageLoads(const FakeWebPages &pages)
{
    for (FakeWebPage *page : pages.pages())
        if (!page->loads().isEmpty())
            page->finishLoad();
}

// A screen opened as its opener opens it, the demo person signed in and the
// hospital's parameters stored, every call answered as the demo answers it
// but those the script names.
class OpenedScreen
{
public:
    OpenedScreen(const ReachableScreen &screen, Build build, const std::function<void(FakeHttpClient &)> &script)
    {
        EveryScreenFixture<ScreenCase>::useBuild(build);
        h.http.answerOthersWith(DemoService::answer);
        script(h.http);
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("110101199003071234"));
        ScreenHarness::chooseHospital();
        DemoService::storeParameterTable();
        ViewController *made = screen.make();
        if (!made)
            return;
        h.showInStack(made);
        settle();
    }

    // Delivers what is on its way, the pages' loads too.
    void settle()
    {
        h.flush();
        finishPageLoads(pages);
        h.flush();
    }

    // The parts in sight whose failure is up.
    QList<LoadPart *> failing()
    {
        QList<LoadPart *> out;
        for (LoadPart *part : RenderedParts::in(&h.window))
            if (part->showsFailure() && InSight::isShown(part->partWidget()))
                out << part;
        return out;
    }

    ScreenHarness h;
    FakeWebPages pages;
};

// What the screen asks as it opens with every call answered: its codes,
// each once, in the order first asked, and how often it sends each call.
struct Opening
{
    QStringList codes;
    QHash<QString, int> calls;
    // Whether it loads a page: a page's failure is its own (ServiceUnreachableTest).
    bool loadsAPage = false;
};

Opening asksOpening(const ReachableScreen &screen, Build build)
{
    OpenedScreen opened(screen, build, [](FakeHttpClient &) {});
    Opening out;
    out.codes = opened.h.http.funcodes();
    out.codes.removeDuplicates();
    for (const FakeHttpClient::Request &request : opened.h.http.requests())
        ++out.calls[callOf(request)];
    for (const FakeWebPage *page : opened.pages.pages())
        out.loadsAPage = out.loadsAPage || !page->loads().isEmpty();
    return out;
}

// The kinds of part the sources declare: every class deriving LoadPart.
QStringList kindsInTheSources()
{
    static const QRegularExpression declaration(QStringLiteral(R"(^class (\w+)[^;{]*\bpublic LoadPart\b)"),
                                                QRegularExpression::MultilineOption);
    QStringList out;
    QDirIterator headers(QStringLiteral(PC_SOURCE_DIR), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        QFile file(headers.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : declaration.globalMatch(text))
            out << match.captured(1);
    }
    return out;
}

// The part's kind: the first of its classes that derives LoadPart itself.
QString kindOf(LoadPart *part, const QStringList &kinds)
{
    for (const QMetaObject *meta = part->partWidget()->metaObject(); meta; meta = meta->superClass())
        if (kinds.contains(QString::fromLatin1(meta->className())))
            return QString::fromLatin1(meta->className());
    return QString::fromLatin1(part->partWidget()->metaObject()->className());
}

// The button that sends again what the part failed: its failure view's, or
// the alert's that says its failure.
QAbstractButton *reloadOf(LoadPart *part)
{
    if (QAbstractButton *button = RenderedParts::reloadButton(part))
        return button;
    for (AlertView *alert : AlertView::visibleAlerts())
        for (QAbstractButton *button : alert->findChildren<QAbstractButton *>())
            if (button->text() == u"重新加载")
                return button;
    return nullptr;
}

// Checks that the part's failure, as it is up, is all that is drawn of it.
void expectOnlyItsFailureDrawn(LoadPart *part, const std::string &name)
{
    QWidget *failure = part->failureView();
    if (!failure) {
        // A form says its failure in an alert and keeps what was typed.
        EXPECT_TRUE(reloadOf(part)) << name << " shows its failure neither in a view nor in an alert with 重新加载";
        return;
    }
    EXPECT_TRUE(InSight::isShown(failure)) << name << "'s failure view is not in sight";
    EXPECT_TRUE(RenderedParts::drawnIn(failure, {failure})) << name << "'s failure view is not drawn";
    EXPECT_FALSE(RenderedParts::contentDrawn(part)) << name << " draws its content with its failure view up";
}

class EveryPartOnEveryScreenTest : public EveryScreenFixture<ScreenCase>
{
protected:
    // Opens the screen with code alone getting no answer and checks its
    // failing parts, then presses 重新加载 (keys first, or a tap first) and
    // answers it. The kinds of the parts found failing are added to met.
    void checkOneCallFailing(const ReachableScreen &screen, Build build, const Opening &opening, const QString &code,
                             bool keysFirst, QSet<QString> *met, const QStringList &kinds);
};

void EveryPartOnEveryScreenTest::checkOneCallFailing(const ReachableScreen &screen, Build build, const Opening &opening,
                                                     const QString &code, bool keysFirst, QSet<QString> *met,
                                                     const QStringList &kinds)
{
    const std::string entry = (screen.name + u' ' + code).toStdString();
    OpenedScreen opened(screen, build, [&code](FakeHttpClient &http) { http.fail(code); });
    ScreenHarness &h = opened.h;
    for (Toast *toast : h.window.findChildren<Toast *>())
        toast->hideAnimated(false);
    QList<LoadPart *> failing = opened.failing();
    // An alert that said the failure lies over the window: it is answered
    // first, but where it is the failure itself (a form's).
    const bool saidInAlert =
        std::any_of(failing.cbegin(), failing.cend(), [](LoadPart *part) { return !part->failureView(); });
    if (!saidInAlert) {
        ScreenHarness::closeAlerts();
        h.flush();
        failing = opened.failing();
    }
    const bool reviewed = kDrawsNoFailure.contains(screen.name + u' ' + code);
    if (failing.isEmpty()) {
        EXPECT_TRUE(reviewed) << entry << ": no part shows a failure though " << code.toStdString()
                              << " got no answer; review it with why";
        return;
    }
    EXPECT_FALSE(reviewed) << entry << " is reviewed to draw no failure, but "
                           << RenderedParts::nameOf(failing.first()).toStdString() << " shows it";
    for (LoadPart *part : failing) {
        if (met)
            *met << kindOf(part, kinds);
        expectOnlyItsFailureDrawn(part, entry + " " + RenderedParts::nameOf(part).toStdString());
    }
    // The screen's own failure view lies over the rest: it is the one pressed.
    LoadPart *pressed = failing.first();
    for (LoadPart *part : failing)
        if (qobject_cast<BaseViewController *>(part->partWidget()) && part->failureView())
            pressed = part;
    const std::string name = entry + " " + RenderedParts::nameOf(pressed).toStdString();
    const QPointer<QAbstractButton> reload = reloadOf(pressed);
    ASSERT_TRUE(reload) << name;
    ASSERT_TRUE(RenderedParts::reached(reload))
        << name << ": a tap on " << reload->text().toStdString() << " does not reach it";

    // What was answered, by call, and how often each call went.
    QSet<QString> answered;
    QHash<QString, int> calls;
    for (const FakeHttpClient::Request &request : h.http.requests()) {
        ++calls[callOf(request)];
        if (request.funcode != code)
            answered << callOf(request);
    }
    const QPointer<QWidget> pressedWidget = pressed->partWidget();

    // Pressed every way while what it sends is on its way: it goes once.
    h.http.clearScript();
    h.http.hang(code);
    h.http.clearRequests();
    bool first = true;
    for (const ButtonPress::Way way : ButtonPress::ways(keysFirst)) {
        if (!reload || !ButtonPress::press(reload, way))
            continue;
        h.flush();
        // The first press, whichever it is, sends what failed.
        if (std::exchange(first, false)) {
            EXPECT_GE(h.http.count(code), 1)
                << name << ": " << ButtonPress::name(way) << " on 重新加载 sends "
                << h.http.funcodes().join(u',').toStdString() << ", not " << code.toStdString();
        }
    }
    EXPECT_FALSE(first) << name << ": 重新加载 could not be pressed";
    // However often it was pressed, each call went once.
    const QList<FakeHttpClient::Request> sent = h.http.requests();
    QHash<QString, int> sends;
    for (const FakeHttpClient::Request &request : sent)
        ++sends[callOf(request)];
    for (auto it = sends.cbegin(); it != sends.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << name << ": pressed again, 重新加载 sends " << it.key().toStdString() << " "
                                 << it.value() << " times";

    // Answered, what its callbacks start goes. A call that was answered goes
    // again, by the press or after it, only as often as the screen sends it
    // when every call is answered (the homes' start goes on from where it
    // stopped, and asks nothing that came in again).
    h.http.answerOthersWith(DemoService::answer);
    h.http.clearScript();
    for (const FakeHttpClient::Request &request : sent)
        if (h.http.hangingIds().contains(request.id))
            h.http.releaseHanging(request.id, DemoService::answer(request));
    opened.settle();
    for (const FakeHttpClient::Request &request : h.http.requests())
        ++calls[callOf(request)];
    QStringList askedAgain;
    for (auto it = calls.cbegin(); it != calls.cend(); ++it)
        if (answered.contains(it.key()) && it.value() > opening.calls.value(it.key()))
            askedAgain << it.key();
    EXPECT_EQ(askedAgain, QStringList())
        << name << ": once 重新加载 was answered, these calls have gone more often than when every call "
        << "is answered, though they were answered";
    if (!pressedWidget)
        return;
    EXPECT_FALSE(pressed->showsFailure()) << name << " still shows its failure once 重新加载 was answered";
    EXPECT_FALSE(pressed->holdsContent()) << name << " holds its content once 重新加载 was answered";
    if (pressed->showsContent()) {
        EXPECT_TRUE(RenderedParts::contentDrawn(pressed))
            << name << " draws nothing of its content once 重新加载 was answered";
    }
}

// Each code the screen asks as it opens, alone without an answer: see the
// file's comment.
TEST_P(EveryPartOnEveryScreenTest, OneCallFailingShowsOnlyItsFailureAndOneReloadSendsOnlyIt)
{
    const auto &[screen, build] = GetParam();
    const Opening opening = asksOpening(screen, build);
    const QStringList &codes = opening.codes;
    const bool quiet = QuietScreens::untilTapped().contains(screen.name);
    if (codes.isEmpty()) {
        EXPECT_TRUE(quiet || opening.loadsAPage)
            << screen.name.toStdString() << " asks nothing as it opens: it is not one that waits for a tap";
        return;
    }
    EXPECT_FALSE(quiet) << screen.name.toStdString() << " is reviewed to ask nothing, but asks "
                        << codes.join(u',').toStdString();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes.at(i).toStdString());
        // Keys first and a tap first, by turns, so both orders are pressed on every kind of screen.
        checkOneCallFailing(screen, build, opening, codes.at(i), (i + int(build)) % 2 == 0, nullptr, {});
    }
}

// Every code of the reviewed list is one a screen asks.
TEST(EveryPartReviewTest, EveryReviewedEntryIsAScreenTheTestsOpen)
{
    QSet<QString> listed;
    for (const ReachableScreen &screen : ReachableScreen::all())
        listed << screen.name;
    for (auto it = kDrawsNoFailure.cbegin(); it != kDrawsNoFailure.cend(); ++it)
        EXPECT_TRUE(listed.contains(it.key().section(u' ', 0, 0)))
            << it.key().toStdString() << " is reviewed but no test opens it";
}

// Every kind of part the sources declare is met failing on some screen by
// the checks above, so a new kind is checked as the others are.
using EveryKindOfPartTest = EveryPartOnEveryScreenTest;

TEST_F(EveryKindOfPartTest, EveryKindOfPartInTheSourcesIsMetFailingOnAScreen)
{
    const QStringList kinds = kindsInTheSources();
    ASSERT_GE(kinds.size(), 4) << "the sources were read";
    QSet<QString> met;
    const auto allMet = [&] {
        return std::all_of(kinds.cbegin(), kinds.cend(), [&](const QString &kind) {
            return met.contains(kind) || kKindsNoScreenShows.contains(kind);
        });
    };
    for (const Build build : {Build::Region, Build::SingleHospital}) {
        for (const ReachableScreen &screen : ReachableScreen::all()) {
            if (allMet())
                break;
            const Opening opening = asksOpening(screen, build);
            for (qsizetype i = 0; i < opening.codes.size() && !allMet(); ++i)
                checkOneCallFailing(screen, build, opening, opening.codes.at(i), i % 2 == 0, &met, kinds);
        }
    }
    for (const QString &kind : kinds) {
        EXPECT_TRUE(met.contains(kind) || kKindsNoScreenShows.contains(kind))
            << kind.toStdString() << " is a kind of part no screen shows failing: it is checked nowhere";
        EXPECT_FALSE(met.contains(kind) && kKindsNoScreenShows.contains(kind))
            << kind.toStdString() << " is reviewed as met nowhere, but a screen shows it failing";
    }
}

INSTANTIATE_TEST_SUITE_P(Region, EveryPartOnEveryScreenTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::Region)),
                         EveryScreenFixture<ScreenCase>::caseName);
INSTANTIATE_TEST_SUITE_P(SingleHospital, EveryPartOnEveryScreenTest,
                         ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                                            ::testing::Values(Build::SingleHospital)),
                         EveryScreenFixture<ScreenCase>::caseName);

} // namespace
} // namespace EveryPartOnEveryScreen
