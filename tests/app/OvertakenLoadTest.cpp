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
// ended the same four ways. The newer answered, no busy cover of the older
// send stays over it.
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
#include <QSet>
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
        EXPECT_EQ(InSight::holding(texts, kOlder), QStringList()) << what << " shows the older answer's texts";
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

// Whether two loads of one part were in flight, and if not, why.
enum class TwoLoads {
    Made,
    FirstAskedNothing,  // the first step asked nothing
    SecondAskedNothing, // the second step asked nothing while the first load was on its way
    SecondUnderCover,   // the same, the busy cover lying over the screen
};

// Two loads of one part made on an opened screen, the older by one step
// and the newer by the next, ended so: the screen then shows what the newer
// answer alone showed (newerAlone, kept from the first ending that saw it),
// and nothing of the older's. Made only when the steps made two loads.
TwoLoads endTwoLoads(OpenedScreen &opened, const std::function<void()> &olderStep,
                     const std::function<void()> &newerStep, Ending ending, NewerShown shown,
                     std::optional<QStringList> &newerAlone, const std::string &what)
{
    const QList<FakeHttpClient::Request> older = opened.sentBy(olderStep);
    if (older.isEmpty())
        return TwoLoads::FirstAskedNothing;
    const bool covered = opened.top && ScreenHarness::busy(opened.top);
    const QList<FakeHttpClient::Request> newer = opened.sentBy(newerStep);
    if (newer.isEmpty())
        return covered ? TwoLoads::SecondUnderCover : TwoLoads::SecondAskedNothing;
    opened.h.http.reachOthers();
    if (ending == Ending::OlderFirst) {
        opened.answer(older, kOlder);
        opened.answer(newer, kNewer);
    } else {
        opened.answer(newer, kNewer);
        // The older's send is nobody's news: its busy cover went as it was
        // overtaken (a page still loading keeps its own).
        auto *base = qobject_cast<BaseViewController *>(opened.top.data());
        EXPECT_FALSE(base && base->api().pageLoadsInFlight() == 0 && ScreenHarness::busy(base))
            << what << ": the newer answer is in sight under the older send's busy cover";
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
            EXPECT_FALSE(InSight::holding(*newerAlone, kNewer).isEmpty())
                << what << ": nothing of the newer answer is in sight";
        }
    }
    opened.expectNothingOfTheOlder(what);
    return TwoLoads::Made;
}

// Why a control makes no second load of its part, as reviewed.
struct NoSecondLoad
{
    TwoLoads made;
    const char *why;
};

// Controls in sight that make no second load of their part while the
// first is on its way, by entry and control, each with how and why. Any other
// control that makes none fails: its choice is lost, or the test no longer
// reaches it.
const char kOneLoadAtATime[] =
    "the busy cover over the screen takes the second choice while the first loads: one load at a time";
const char kFiltersItsRows[] = "filters the rows it has: the search asks nothing";

const QHash<QString, NoSecondLoad> kNoSecondLoad = {
    {QStringLiteral("AreaChooseDoctorViewController_ForAnAreaDepartment filter 职称/等级"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("AreaChooseDoctorViewController_FromTriage filter 职称/等级"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("HospitalNewsViewController segments 医院公告, then 科室风采"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("HospitalNewsViewController_ForHealthNews segments 养生保健, then 健康资讯"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("HospitalNewsViewController_ForTheHospitalsNews segments 医院公告, then 科室风采"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("HospitalizationExpensesViewController segments 总计清单, then 催款单"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("HospitalizationExpensesViewController_ForAnInpatientNumber segments 总计清单, then 催款单"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("InterDiagnosisPaymentListViewController_ForAVisit segments 已付费, then 未付费"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("MyHealthViewController segments 时光轴, then 健康概况"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("MyReportsViewController_ForALookup segments 检验报告, then 检查报告"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("MyReportsViewController_ForExamReports segments 检验报告, then 检查报告"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("MyReportsViewController_ForLabReports segments 检查报告, then 检验报告"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("PhysicalExaminationViewController filter 筛选条件"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("PrefessionalDepartmentViewController search 王, then 王建国"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("SettlementListViewController segments 已付费, then 未付费"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("SettlementListViewController_AfterTheQuery segments 已付费, then 未付费"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("SingleHosMyLineNumberViewController segments 我的叫号, then 科室叫号"),
     {TwoLoads::SecondUnderCover, kOneLoadAtATime}},
    {QStringLiteral("AreaChooseDepartmentViewController search 王, then 王建国"),
     {TwoLoads::FirstAskedNothing, kFiltersItsRows}},
    {QStringLiteral("ChooseDepartmentViewController_ForAType search 王, then 王建国"),
     {TwoLoads::FirstAskedNothing, kFiltersItsRows}},
    {QStringLiteral("ChooseHospitalViewController search 王, then 王建国"),
     {TwoLoads::FirstAskedNothing, kFiltersItsRows}},
    {QStringLiteral("ChooseHospitalViewController_ForAPayment search 王, then 王建国"),
     {TwoLoads::FirstAskedNothing, kFiltersItsRows}},
    {QStringLiteral("ChooseHospitalViewController_ForAReportLookup search 王, then 王建国"),
     {TwoLoads::FirstAskedNothing, kFiltersItsRows}},
    {QStringLiteral("ChooseHospitalViewController_ForTheFollowUp search 王, then 王建国"),
     {TwoLoads::FirstAskedNothing, kFiltersItsRows}},
    {QStringLiteral("ChooseHospitalViewController_ForTheGuide search 王, then 王建国"),
     {TwoLoads::FirstAskedNothing, kFiltersItsRows}},
    {QStringLiteral("DoctorViewController_ForADoctor segments 医生详情, then 预约挂号"),
     {TwoLoads::FirstAskedNothing,
      "the schedules and the doctor's page were both loaded as it opened: the choice asks nothing"}},
    {QStringLiteral("DoctorViewController_ForASchedule segments 医生详情, then 预约挂号"),
     {TwoLoads::FirstAskedNothing,
      "the schedules and the doctor's page were both loaded as it opened: the choice asks nothing"}},
    {QStringLiteral("HospitalGuideViewController segments 楼层导航, then 地图导航"),
     {TwoLoads::FirstAskedNothing,
      "the floors came with the guide, and the map is a page: the choice asks the service nothing"}},
    {QStringLiteral("HospitalGuideViewController_FromTheHospitalChoice segments 楼层导航, then 地图导航"),
     {TwoLoads::FirstAskedNothing,
      "the floors came with the guide, and the map is a page: the choice asks the service nothing"}},
    {QStringLiteral("InHospitalizationInfoViewController segments 住院期间, then 出院办理"),
     {TwoLoads::FirstAskedNothing, "every tab's text came in one answer: the choice asks nothing"}},
    {QStringLiteral("MedicalServiceViewController segments 挂号收费标准, then 检查科室指引"),
     {TwoLoads::FirstAskedNothing, "every tab's text came in one answer: the choice asks nothing"}},
    {QStringLiteral("PhysicalExaminationReportDetailViewController_ForAReport segments 报告结论, then 检查结果"),
     {TwoLoads::FirstAskedNothing, "the report's conclusion and results came in one answer: the choice asks nothing"}},
};

// Entries that ask their load again each time they show, each with why.
// Shown again while its load is on its way, a listed entry has two loads in
// flight; any other asks nothing when shown again.
const QHash<QString, QString> kLoadsEachTimeItShows = {
    {QStringLiteral("AccountSetViewController"),
     QStringLiteral("the account settings: the name, phone and cards change on the screens it opens")},
    {QStringLiteral("ChooseCardViewController"), QStringLiteral("the cards: one is added on the screen it opens")},
    {QStringLiteral("DiagnosisSettlementViewController"),
     QStringLiteral("the outpatient payment form: its default card is chosen on the card chooser it opens")},
    {QStringLiteral("DiagnosisSettlementViewController_ForTheRegion"),
     QStringLiteral("the outpatient payment form: its default card is chosen on the card chooser it opens")},
    {QStringLiteral("DoctorViewController_ForADoctor"),
     QStringLiteral(
         "a doctor's schedules and favourite mark: numbers are taken and the person signs in on the screens it opens")},
    {QStringLiteral("DoctorViewController_ForASchedule"),
     QStringLiteral(
         "a doctor's schedules and favourite mark: numbers are taken and the person signs in on the screens it opens")},
    {QStringLiteral("HealthHistoryViewController_Allergy"),
     QStringLiteral("a history list: entries are added and changed on the form it opens")},
    {QStringLiteral("HealthHistoryViewController_Chronic"),
     QStringLiteral("a history list: entries are added and changed on the form it opens")},
    {QStringLiteral("HealthHistoryViewController_Past"),
     QStringLiteral("a history list: entries are added and changed on the form it opens")},
    {QStringLiteral("InfoViewController_ForANumber"),
     QStringLiteral("the booking's person and card: a card is chosen on the card chooser it opens")},
    {QStringLiteral("InfoViewController_ForADaySchedule"),
     QStringLiteral("the booking's person, card and price: a card is chosen on the card chooser it opens")},
    {QStringLiteral("InfoViewController_ForASchedule"),
     QStringLiteral("the booking's person and card: a card is chosen on the card chooser it opens")},
    {QStringLiteral("InterDiagnosisPaymentDetailViewController_ForAPaidCharge"),
     QStringLiteral("a charge: it is paid on the pay desk it opens")},
    {QStringLiteral("InterDiagnosisPaymentDetailViewController_ForAnUnpaidCharge"),
     QStringLiteral("a charge: it is paid on the pay desk it opens")},
    {QStringLiteral("InterDiagnosisPaymentListViewController_ForAVisit"),
     QStringLiteral("a visit's charges: they are paid on the screens it opens")},
    {QStringLiteral("MeBarViewController"),
     QStringLiteral("the me tab: the person signs in, out or changes on the screens it opens")},
    {QStringLiteral("MyAccountViewController"),
     QStringLiteral("the account: its picture, name, phone and cards change on the screens it opens")},
    {QStringLiteral("MyDoctorViewController"),
     QStringLiteral("the favourite doctors: one is taken off on a doctor's page it opens")},
    {QStringLiteral("MyHealthViewController"),
     QStringLiteral("the health tab: the file changes on the screens it opens")},
    {QStringLiteral("MyRegistrationViewController"),
     QStringLiteral("the bookings: they are paid, cancelled or evaluated on the screens it opens")},
    {QStringLiteral("NewRegisterViewController"),
     QStringLiteral("the sign-up form asks for the agreement's title each time it shows")},
    {QStringLiteral("PaymentViewController_ForABookedRecord"),
     QStringLiteral(
         "an order: paid, cancelled or refunded on the pay desk, its window reckoned from the service's time")},
    {QStringLiteral("PaymentViewController_ForARefundableRecord"),
     QStringLiteral(
         "an order: paid, cancelled or refunded on the pay desk, its window reckoned from the service's time")},
    {QStringLiteral("PaymentViewController_ForARecordPaidFirst"),
     QStringLiteral(
         "an order: paid, cancelled or refunded on the pay desk, its window reckoned from the service's time")},
    {QStringLiteral("PaymentViewController_ForABooking"),
     QStringLiteral(
         "an order: paid, cancelled or refunded on the pay desk, its window reckoned from the service's time")},
    {QStringLiteral("PaymentViewController_ForARecord"),
     QStringLiteral(
         "an order: paid, cancelled or refunded on the pay desk, its window reckoned from the service's time")},
    {QStringLiteral("PaymentViewController_ForAReminder"),
     QStringLiteral(
         "an order: paid, cancelled or refunded on the pay desk, its window reckoned from the service's time")},
    {QStringLiteral("PaymentViewController_ForAnUnpaidOrder"),
     QStringLiteral(
         "an order: paid, cancelled or refunded on the pay desk, its window reckoned from the service's time")},
    {QStringLiteral("PhysicalExaminationOrdersDetailViewController_ForAPaidOrder"),
     QStringLiteral("a checkup order: paid or cancelled on the screens it opens")},
    {QStringLiteral("PhysicalExaminationOrdersDetailViewController_ForAnOrder"),
     QStringLiteral("a checkup order: paid or cancelled on the screens it opens")},
    {QStringLiteral("ProfessionalDoctorInfoViewController_ForAnAreaDepartment"),
     QStringLiteral("a doctor's information and favourite mark: the person signs in on the screens it opens")},
    {QStringLiteral("ProfessionalDoctorInfoViewController_ForAnExpert"),
     QStringLiteral("a doctor's information and favourite mark: the person signs in on the screens it opens")},
    {QStringLiteral("ProfessionalDoctorInfoViewController_FromTriage"),
     QStringLiteral("a doctor's information and favourite mark: the person signs in on the screens it opens")},
    {QStringLiteral("RelatedPatientViewController"),
     QStringLiteral("the related patients: added and changed on the form it opens")},
    {QStringLiteral("SettleDetailViewController_ForASettlement"),
     QStringLiteral("a settlement: it is paid on the pay desk it opens")},
    {QStringLiteral("SettlementListViewController"),
     QStringLiteral("the charges: they are paid on the screens it opens")},
    {QStringLiteral("SettlementListViewController_AfterTheQuery"),
     QStringLiteral("the charges: they are paid on the screens it opens")},
    {QStringLiteral("SingleHistoryViewController_ForADisease"),
     QStringLiteral("a disease's history: entries are added on the form it opens")},
};

const char *whyNot(TwoLoads made)
{
    switch (made) {
    case TwoLoads::Made:
        break;
    case TwoLoads::FirstAskedNothing:
        return "the first step asks nothing";
    case TwoLoads::SecondAskedNothing:
        return "the second step asks nothing while the first load is on its way";
    case TwoLoads::SecondUnderCover:
        return "the busy cover takes the second step while the first load is on its way";
    }
    return "";
}

// The premise of a case happened, or the control is reviewed not to make
// it, and then it does not, in the way reviewed.
void expectReviewed(const QString &key, TwoLoads made, const std::string &what)
{
    const auto reviewed = kNoSecondLoad.constFind(key);
    if (made == TwoLoads::Made)
        EXPECT_TRUE(reviewed == kNoSecondLoad.cend())
            << what << " is reviewed to make no second load, but it makes one";
    else if (reviewed == kNoSecondLoad.cend())
        ADD_FAILURE() << what << ": " << whyNot(made) << "; review it with why (" << key.toStdString() << ")";
    else
        EXPECT_TRUE(reviewed->made == made) << what << ": " << whyNot(made) << ", not as reviewed: " << reviewed->why;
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
            const TwoLoads made = endTwoLoads(
                opened, [&] { control.first(opened.h); }, [&] { control.second(opened.h); }, ending, NewerShown::Texts,
                newerAlone, what);
            expectReviewed(screen.name + u' ' + control.name, made, what);
            if (made != TwoLoads::Made)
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
        const TwoLoads made = endTwoLoads(
            opened, [&] { showAgain(opened.h); }, [&] { showAgain(opened.h); }, ending, NewerShown::Anything,
            newerAlone, what);
        if (made == TwoLoads::Made) {
            EXPECT_TRUE(kLoadsEachTimeItShows.contains(screen.name))
                << what << ": it asks its load again each time it shows; review it with why";
        } else {
            EXPECT_FALSE(kLoadsEachTimeItShows.contains(screen.name))
                << what << " is reviewed to ask its load each time it shows, but " << whyNot(made);
            EXPECT_EQ(made, TwoLoads::FirstAskedNothing) << what << ": " << whyNot(made);
            return;
        }
    }
}

// Each entry reviewed is one the suites open.
TEST(OvertakingReviewTest, EveryReviewedEntryIsOpened)
{
    QSet<QString> listed;
    for (const ReachableScreen &screen : ReachableScreen::all())
        listed << screen.name;
    for (const QString &key : kNoSecondLoad.keys())
        EXPECT_TRUE(listed.contains(key.section(u' ', 0, 0))) << key.toStdString() << " is reviewed but not opened";
    for (const QString &key : kLoadsEachTimeItShows.keys())
        EXPECT_TRUE(listed.contains(key)) << key.toStdString() << " is reviewed but not opened";
}

// Every reachable screen in both builds.
auto everyScreen()
{
    return ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                              ::testing::Values(Build::Region, Build::SingleHospital));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, OvertakenLoadTest, everyScreen(), EveryScreenFixture<OvertakingCase>::caseName);
INSTANTIATE_TEST_SUITE_P(EveryScreen, ShownAgainTest, everyScreen(), EveryScreenFixture<OvertakingCase>::caseName);

} // namespace
} // namespace EveryScreenOvertaking
