// A screen of one record of the signed-in person, or a form of theirs, was
// handed over by a list or menu and cannot show anyone else's: when the
// person signs out it leaves its stack with every screen above it, whether
// it is shown or hidden under another, and the list or menu it came from is
// what the person sees.
#include "accounts/AddCardViewController.h"
#include "accounts/ChangeNameViewController.h"
#include "accounts/ChangePwdViewController.h"
#include "accounts/PatientInfoViewController.h"
#include "accounts/PhoneBindViewController.h"
#include "core/SignOut.h"
#include "health/AddSlowAndPastViewController.h"
#include "health/ChangeHealthBasicInfoViewController.h"
#include "health/PrescribeDetailViewController.h"
#include "health/SingleHistoryViewController.h"
#include "health/TreatmentDetailViewController.h"
#include "messages/EvaluateViewController.h"
#include "messages/FeedBackDetailViewController.h"
#include "messages/FollowCenterDetailViewController.h"
#include "messages/LeaveWordViewController.h"
#include "messages/MedicationReminderDetailViewController.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/HospitalizationExpensesDetailViewController.h"
#include "payments/HospitalizationRemindersViewController.h"
#include "payments/InterDiagnosisPaymentDetailViewController.h"
#include "payments/PayDiagnosisViewController.h"
#include "payments/PaymentViewController.h"
#include "payments/QRcodeViewController.h"
#include "payments/SettleDetailViewController.h"
#include "platform/ui/NavigationController.h"
#include "registration/CertificateViewController.h"
#include "reports/InspectionReportsViewController.h"
#include "reports/PhysicalExaminationOrdersDetailViewController.h"
#include "reports/PhysicalExaminationReportDetailViewController.h"
#include "reports/TestReportsViewController.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// In every text of A's record the screen is handed, or that A types.
const QString kMarker = QStringLiteral("ALPHA");

// One screen type the test opens over the menu while A is signed in. make builds a fresh screen
// already handed whatever id or record a list would give it.
struct ClosingScreenCase
{
    // Serves as the printed form of a case and as the first part of each generated test name, so
    // every entry needs a distinct name.
    const char *name;
    // Called once per run, so no two runs share a screen. The stack it is pushed onto is left to
    // delete it, and the test keeps only a QPointer to watch for that.
    std::function<ViewController *()> make;
    // A field A types the marker into; where neither this nor the record
    // carries the marker, the screen's record is only named (an id it asks for).
    QString typedField = {};
    // Set where the handed record or the stored name carries the marker. The test then proves the
    // screen really shows A's data before signing out.
    bool recordShowsMarker = false;
};

// Lets gtest print a case by its name alone, rather than dumping the struct, which holds a
// std::function.
void PrintTo(const ClosingScreenCase &c, std::ostream *out)
{
    *out << c.name;
}

// Maker for screens that are handed nothing and work from the signed-in person alone.
template <typename T>
std::function<ViewController *()> plain()
{
    // A new screen on each call, so runs never share one.
    return [] { return new T; };
}

// Each entry is paired with both places at instantiation, so every entry yields two tests. Entries
// given only a name and a maker leave typedField empty and recordShowsMarker false. For those,
// only the stack and lifetime checks after sign-out apply.
std::vector<ClosingScreenCase> closingScreens()
{
    return {
        {"PaymentViewController",
         [] {
             auto *screen = new PaymentViewController;
             screen->setOrderId(QStringLiteral("GH1"));
             screen->setHosId(QStringLiteral("1001"));
             return screen;
         }},
        {"SettleDetailViewController",
         [] {
             auto *screen = new SettleDetailViewController;
             screen->setPlatOrderIdStr(QStringLiteral("S1"));
             return screen;
         }},
        {"InterDiagnosisPaymentDetailViewController",
         [] {
             auto *screen = new InterDiagnosisPaymentDetailViewController;
             ChargeRecord charge;
             charge.transactNo = QStringLiteral("T1");
             screen->setCostDic(charge);
             return screen;
         }},
        {"ChinaBankWebViewController",
         [] {
             auto *screen = new ChinaBankWebViewController;
             screen->setUrlStr(QStringLiteral("https://pay.example.com/desk"));
             screen->setOrderId(QStringLiteral("GH1"));
             return screen;
         }},
        {"PayDiagnosisViewController",
         [] {
             auto *screen = new PayDiagnosisViewController;
             screen->setWebPayUrlString(QStringLiteral("https://pay.example.com/desk"));
             screen->setPlatOrderIdStr(QStringLiteral("S1"));
             return screen;
         }},
        {"QRcodeViewController",
         [] {
             auto *screen = new QRcodeViewController;
             screen->setQrValue(QStringLiteral("GH1"));
             // The text to print is the one part of A's data this screen is handed, hence the true
             // flag below.
             screen->setStrPrint(kMarker);
             return screen;
         },
         {},
         true},
        {"HospitalizationExpensesDetailViewController",
         [] {
             auto *screen = new HospitalizationExpensesDetailViewController;
             screen->setCardNumber(QStringLiteral("C1"));
             return screen;
         }},
        {"HospitalizationRemindersViewController",
         [] {
             auto *screen = new HospitalizationRemindersViewController;
             screen->setCardNumber(QStringLiteral("C1"));
             return screen;
         }},
        {"PhysicalExaminationOrdersDetailViewController",
         [] {
             auto *screen = new PhysicalExaminationOrdersDetailViewController;
             screen->setPlatCheckupId(QStringLiteral("P1"));
             return screen;
         }},
        {"PhysicalExaminationReportDetailViewController",
         [] {
             auto *screen = new PhysicalExaminationReportDetailViewController;
             screen->setReportIdStr(QStringLiteral("R1"));
             return screen;
         }},
        {"InspectionReportsViewController",
         [] {
             auto *screen = new InspectionReportsViewController;
             screen->setBarCode(QStringLiteral("B1"));
             return screen;
         }},
        {"TestReportsViewController",
         [] {
             auto *screen = new TestReportsViewController;
             screen->setRepId(QStringLiteral("R1"));
             return screen;
         }},
        {"TreatmentDetailViewController",
         [] {
             auto *screen = new TreatmentDetailViewController;
             TimelineVisit visit;
             visit.actNumber = QStringLiteral("V1");
             // The diagnosis name is the part of the visit that carries the marker. actNumber only
             // names the visit.
             visit.diagnosisName = kMarker;
             screen->setBasicDic(visit);
             return screen;
         },
         {},
         true},
        {"PrescribeDetailViewController",
         [] {
             auto *screen = new PrescribeDetailViewController;
             screen->setPrescNo(QStringLiteral("RX1"));
             return screen;
         }},
        {"ChangeHealthBasicInfoViewController", plain<ChangeHealthBasicInfoViewController>()},
        {"AddSlowAndPastViewController", plain<AddSlowAndPastViewController>()},
        {"SingleHistoryViewController",
         [] {
             auto *screen = new SingleHistoryViewController;
             screen->setSlowName(QStringLiteral("高血压"));
             return screen;
         }},
        {"PatientInfoViewController", plain<PatientInfoViewController>()},
        {"CertificateViewController", plain<CertificateViewController>()},
        {"EvaluateViewController", plain<EvaluateViewController>()},
        {"LeaveWordViewController",
         [] {
             auto *screen = new LeaveWordViewController;
             screen->setOrderId(QStringLiteral("GH1"));
             return screen;
         }},
        {"FeedBackDetailViewController",
         [] {
             auto *screen = new FeedBackDetailViewController;
             StoredMessage message;
             // The content A wrote is what the screen is expected to show, hence the true flag.
             message.userContent = kMarker;
             screen->setContentDic(message);
             return screen;
         },
         {},
         true},
        {"FollowCenterDetailViewController", plain<FollowCenterDetailViewController>()},
        {"MedicationReminderDetailViewController", plain<MedicationReminderDetailViewController>()},
        // The form offers the stored name, which is A's.
        {"ChangeNameViewController", plain<ChangeNameViewController>(), {}, true},
        {"PhoneBindViewController", plain<PhoneBindViewController>(), QStringLiteral("txtUserPhone")},
        {"ChangePwdViewController", plain<ChangePwdViewController>(), QStringLiteral("txtOldPwd")},
        {"AddCardViewController", plain<AddCardViewController>(), QStringLiteral("textFieldCardNumber")},
    };
}

// What the screen holds in sight, were it shown.
bool showsMarker(ViewController *screen)
{
    // findChildren searches all descendants, not only direct children. Text nested inside
    // container widgets is therefore still seen.
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        // isVisibleTo judges visibility relative to the screen, so the check works whether or not
        // the screen is on display. A label holding ALPHA but hidden within the screen does not
        // count.
        if (!widget->isVisibleTo(screen))
            continue;
        // Widgets that are neither label, button nor line edit leave this empty, and empty never
        // contains the marker.
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *field = qobject_cast<QLineEdit *>(widget))
            text = field->text() + field->placeholderText();
        // Containment, not equality: the signed-in name is the marker followed by more text, and
        // it still matches.
        if (text.contains(kMarker))
            return true;
    }
    // False also when the screen has no children at all.
    return false;
}

// A menu the record was opened from, which loads nothing of its own.
class MenuScreen : public BaseViewController
{
public:
    // Stays at the bottom of the stack and is the one screen expected to survive sign-out.
    MenuScreen() : BaseViewController(PersonData::None) { }
};

// Shown puts the record on top at sign-out. HiddenUnderAnother pushes a second menu above it, so
// sign-out must also remove screens stacked over the record.
enum class Place { Shown, HiddenUnderAnother };

using Param = std::tuple<ClosingScreenCase, Place>;

class PersonChangeClosingScreensTest : public ::testing::TestWithParam<Param>
{
};

// Signs in as A, opens the record over the menu, confirms A's data is visible where the case says
// so, optionally covers it, then signs out. Afterwards the stack must hold only the menu, and the
// record and any screen above it must have been deleted.
TEST_P(PersonChangeClosingScreensTest, TheRecordLeavesWithThePersonAndTheMenuShows)
{
    const ClosingScreenCase &c = std::get<0>(GetParam());
    const bool hidden = std::get<1>(GetParam()) == Place::HiddenUnderAnother;
    ScreenHarness h;
    FakeWebPages pages;
    // The hospital is chosen before signing in, matching the order the harness offers.
    ScreenHarness::chooseHospital();
    // The name begins with the marker, so any screen showing the person's name shows the marker.
    ScreenHarness::signIn(QStringLiteral("880001"), kMarker + QStringLiteral("张"));
    // The record's own answers do not matter here: each says nothing.
    h.http.answerOthersWith([](const FakeHttpClient::Request &) { return QJsonObject{{"code", 0}}; });
    auto *menu = new MenuScreen;
    // The menu is the stack's root, which is what the final checks expect to remain.
    NavigationController *nav = h.showInStack(menu);
    // The QPointer turns null once the screen is deleted. That is how the test tells the screen is
    // gone, not merely popped.
    QPointer<ViewController> screen = c.make();
    nav->pushViewController(screen, false);
    // Lets pending work, such as requests to the fake client and their answers, finish before the
    // screen is inspected.
    h.flush();
    if (!c.typedField.isEmpty()) {
        auto *field = screen->findChild<QLineEdit *>(c.typedField);
        // A form lacking the named field stops the test here, rather than typing into nothing.
        ASSERT_NE(field, nullptr);
        ScreenHarness::type(field, kMarker);
    }
    // Only screens known to hold A's data are checked. The others go straight to sign-out.
    if (c.recordShowsMarker || !c.typedField.isEmpty()) {
        ASSERT_TRUE(showsMarker(screen)) << "A's record is shown";
    }
    // Left null in the Shown case, so the check on it after sign-out holds trivially there.
    QPointer<ViewController> above;
    if (hidden) {
        above = new MenuScreen;
        nav->pushViewController(above, false);
        h.flush();
    }

    SignOut::signOut();
    // Runs whatever the sign-out left queued, including deferred deletions, before anything is
    // checked.
    h.flush();
    // A list holding only the menu means both the record and anything pushed above it were
    // removed.
    EXPECT_EQ(nav->viewControllers(), QList<ViewController *>{menu}) << "the person is back at the menu";
    EXPECT_EQ(h.topScreen(), menu);
    EXPECT_TRUE(screen.isNull()) << "the record screen is gone, and with it all it showed of A";
    EXPECT_TRUE(above.isNull());
    // The menu must not only be on top but must also have appeared again, as the screen the person
    // now sees.
    EXPECT_TRUE(menu->isAppeared());
}

// For example, a QR code case run in the Hidden place is named QRcodeViewController_Hidden.
std::string closingCaseName(const ::testing::TestParamInfo<Param> &info)
{
    return std::string(std::get<0>(info.param).name)
           + (std::get<1>(info.param) == Place::HiddenUnderAnother ? "_Hidden" : "_Shown");
}

// Combine pairs each of the 28 cases with both places, giving 56 tests. The case list is built
// once, when the suite is registered.
INSTANTIATE_TEST_SUITE_P(EveryRecordScreen, PersonChangeClosingScreensTest,
                         ::testing::Combine(::testing::ValuesIn(closingScreens()),
                                            ::testing::Values(Place::Shown, Place::HiddenUnderAnother)),
                         closingCaseName);

} // namespace
