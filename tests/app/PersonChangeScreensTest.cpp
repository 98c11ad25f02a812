// A person's data goes with the person. Every screen that shows the signed-in
// person's rows, names, numbers, cards or amounts is opened for one person
// (A), who signs out and then another (B) signs in: A's data goes at the
// sign-out, and B sees B's, never A's, also when an answer for A arrives
// after the change. A screen whose query was A's own (a visit, a typed
// number, a lookup) forgets it and asks nothing more.
#include "accounts/AccountSetViewController.h"
#include "accounts/ChooseCardViewController.h"
#include "accounts/MyAccountViewController.h"
#include "accounts/RelatedPatientViewController.h"
#include "app/WidgetTexts.h"
#include "core/SignOut.h"
#include "health/HealthHistoryViewController.h"
#include "health/MyHealthViewController.h"
#include "hospitals/MeBarViewController.h"
#include "messages/LocalFeedBackViewController.h"
#include "messages/LocalLineNumberViewController.h"
#include "messages/MedicationReminderListViewController.h"
#include "messages/stores/LocalDBManager.h"
#include "payments/DiagnosisSettlementViewController.h"
#include "payments/HospitalizationExpensesViewController.h"
#include "payments/HospitalizationInformationViewController.h"
#include "payments/InterDiagnosisPaymentListViewController.h"
#include "payments/InterDiagnosisPaymentViewController.h"
#include "payments/SettlementListViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "registration/ConsultationRegistViewController.h"
#include "registration/InfoViewController.h"
#include "registration/MyDoctorViewController.h"
#include "registration/MyRegistrationViewController.h"
#include "registration/SingleHosMyLineNumberViewController.h"
#include "registration/SingleHosMyRegistrationViewController.h"
#include "reports/MyReportsViewController.h"
#include "reports/NewInputViewController.h"
#include "reports/PhysicalExaminationOrdersViewController.h"
#include "reports/PhysicalExaminationReportListViewController.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

// The test's person: signInAs stores psnId, name and ID number as the signed-in person; asker
// recognises a request as this person's by psnId or ID number in its body; marked writes the
// marker into every scripted answer, so any text on screen that holds the marker is this person's
// data.
struct Person
{
    // Matched as a substring of a request's compact JSON body by asker, wherever in the body it
    // appears.
    QString psnId;
    // Holds the marker ("ALPHA张" holds "ALPHA"), so a screen that shows only the stored signed-in
    // name still counts as showing the person's data in showsDataOf.
    QString name;
    // Also matched by asker, so a request that carries only the ID number and no psnId is still
    // attributed to its person.
    QString idCard;
    QString marker; // in every text of the person's answers
};

// A is checked first by asker, so a body that carried both A's and B's ids would count as A's.
const Person kPersonA{QStringLiteral("880001"), QStringLiteral("ALPHA张"), QStringLiteral("110101199003071234"),
                      QStringLiteral("ALPHA")};
// B differs from A in every field, so no marker, id or ID number of one is found inside the
// other's.
const Person kPersonB{QStringLiteral("880002"), QStringLiteral("BRAVO李"), QStringLiteral("110101199204051111"),
                      QStringLiteral("BRAVO")};

// One parameterised case per screen. Every member after make has a default, so a brace list may
// stop early: NewInput gives only a name and a factory, and so asks nothing, scripts nothing and
// is expected to show B.
struct PersonScreenCase
{
    // Printed by PrintTo and used by personCaseName as the test's name, so each must be unique and
    // made of letters, digits or underscores.
    const char *name;
    // Called once per test by openForA; the harness shows the screen it returns.
    std::function<ViewController *()> make;
    // The code that brings the person's data; empty where the screen shows the stored person only.
    QString asks = {};
    // The person's answers by code: "{M}" stands for the person's marker,
    // "{start}" and "{end}" for the days before and after today.
    QJsonObject answers = {};
    // False where the screen's query was the previous person's: then it asks nothing more.
    bool showsNextPerson = true;
    // Run once A is signed in: stored parameters, the device's stored messages.
    std::function<void()> prepare = {};
    // A field A types the marker into.
    QString typedField = {};
};

// gtest calls this to print a failing parameter, giving the case's name instead of a dump of the
// struct's bytes.
void PrintTo(const PersonScreenCase &c, std::ostream *out)
{
    *out << c.name;
}

// Today's date in Asia/Shanghai, taken from Clock::nowMSecs and shifted by offset days, written as
// yyyy/MM/dd; with offset -1 and 5 the scripted reminder runs from yesterday to five days ahead,
// so today lies inside it.
QString shanghaiDay(int offset)
{
    // Fixing the zone makes the date independent of the machine's own time zone.
    return QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs(), QTimeZone("Asia/Shanghai"))
        .date()
        .addDays(offset)
        .toString(QStringLiteral("yyyy/MM/dd"));
}

// Recursively copies a JSON value, filling in placeholders in string values only; keys, numbers,
// booleans and nulls pass unchanged. With marker "ALPHA", "GH{M}1" becomes "GHALPHA1" and "{M}医院"
// becomes "ALPHA医院", while the number 5 stays 5.
QJsonValue marked(const QJsonValue &value, const QString &marker)
{
    if (value.isString()) {
        const QString text = value.toString();
        // Only a string that is exactly "{start}" or "{end}" becomes a date; a placeholder inside
        // longer text is left as written.
        if (text == QLatin1String("{start}"))
            return shanghaiDay(-1);
        if (text == QLatin1String("{end}"))
            return shanghaiDay(5);
        // text is const, so the replacement is done on a copy.
        return QString(text).replace(QStringLiteral("{M}"), marker);
    }
    // Arrays and objects are rebuilt entry by entry, so nested lists of rows get their markers
    // too.
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &entry : value.toArray())
            out.append(marked(entry, marker));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            out.insert(it.key(), marked(it.value(), marker));
        return out;
    }
    return value;
}

// Whose data a request asks for: the person whose id or ID number it carries.
std::optional<Person> asker(const FakeHttpClient::Request &request)
{
    // The body is serialised to compact JSON and searched as text, so an id counts wherever it
    // sits in the arguments.
    const QString body = QString::fromUtf8(QJsonDocument(request.body).toJson(QJsonDocument::Compact));
    // Returns the first person found; a body with neither id yields nullopt, and answerFor then
    // gives no data.
    for (const Person &person : {kPersonA, kPersonB})
        if (body.contains(person.psnId) || body.contains(person.idCard))
            return person;
    return std::nullopt;
}

// The service's answer: the asker's data, no data for nobody and for what is nobody's.
QJsonObject answerFor(const PersonScreenCase &c, const QString &funcode, const std::optional<Person> &person)
{
    // Every answer succeeds with code 0; data is added only when a known person asks for a code
    // the case scripts. So a request naming nobody, or a code the case does not list, gets an
    // empty success rather than someone's rows.
    QJsonObject answer{{QStringLiteral("code"), 0}};
    // The data is the case's template filled with the asker's own marker, so B's request for
    // 102407 returns a "BRAVO套餐" row and never A's.
    if (person && c.answers.contains(funcode))
        answer.insert(QStringLiteral("data"), marked(c.answers.value(funcode), person->marker));
    return answer;
}

void signInAs(const Person &person)
{
    // Stores only psnId, name and ID number; no phone is set for either person here.
    ScreenHarness::signIn(person.psnId, person.name, person.idCard);
}

// Someone else signs in as the sign-in screen does it, and the sign-in closes.
void switchTo(ScreenHarness &h, const Person &person)
{
    // B is signed in before the notification, so a screen that reloads on SignedInPersonChanged
    // already finds B as the signed-in person.
    signInAs(person);
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    // If a stack was presented over the window, it is dismissed as the sign-in screen closes
    // itself after signing in.
    if (h.presentedRoot())
        h.stack()->dismissViewControllerAnimated(false);
    // Runs the events and answers that the change queued, so the checks that follow see the screen
    // after it reacted.
    h.flush();
}

// Every text the screen holds in sight, were it shown: labels, buttons,
// fields, editors and the rows of its tables under every role.
QStringList screenTexts(ViewController *screen)
{
    // Collects text without the screen having to be shown: isVisibleTo judges each widget relative
    // to the screen, and widgets hidden within it are left out.
    QStringList out;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(screen))
            out << WidgetTexts::of(widget);
    }
    return out;
}

// True when any collected text holds the person's marker; because the marker is inside the name,
// showing the stored name is enough.
bool showsDataOf(ViewController *screen, const Person &person)
{
    const QStringList shown = screenTexts(screen);
    return std::any_of(shown.cbegin(), shown.cend(),
                       [&person](const QString &text) { return text.contains(person.marker); });
}

// Counts requests of the given code whose body names the person; a request with neither person's
// id is never counted.
int askedFor(const ScreenHarness &h, const QString &funcode, const Person &person)
{
    // Zero means the screen never asked that code for this person after the requests were last
    // cleared.
    int count = 0;
    for (const FakeHttpClient::Request &request : h.http.requests())
        if (request.funcode == funcode && asker(request) && asker(request)->psnId == person.psnId)
            ++count;
    return count;
}

// One booking row with the marker in its order id, hospital, department, doctor and name; both
// booking-list cases (100901 and 100902) answer with it.
QJsonObject registrationRecords()
{
    return QJsonObject{{QStringLiteral("list"),
                        QJsonArray{QJsonObject{{QStringLiteral("orderId"), QStringLiteral("GH{M}1")},
                                               {QStringLiteral("hosId"), QStringLiteral("1001")},
                                               {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                                               {QStringLiteral("deptName"), QStringLiteral("{M}内科")},
                                               {QStringLiteral("docName"), QStringLiteral("{M}医生")},
                                               {QStringLiteral("appointmentDate"), QStringLiteral("20270105")},
                                               {QStringLiteral("appointmentTime"), QStringLiteral("08:30-09:00")},
                                               {QStringLiteral("orderStatus"), QStringLiteral("10")},
                                               {QStringLiteral("fee"), QStringLiteral("15.00")},
                                               {QStringLiteral("name"), QStringLiteral("{M}")}}}}};
}

// One visit day holding one charge, nested under result.medicalCostList, with a pager of one page;
// both SettlementList and InterDiagnosisPaymentList answer 102101 with it.
QJsonObject chargeGroups()
{
    const QJsonObject charge{{QStringLiteral("deptName"), QStringLiteral("{M}内科")},
                             {QStringLiteral("costTypeName"), QStringLiteral("{M}西药费")},
                             {QStringLiteral("totalCost"), QStringLiteral("86.40")},
                             {QStringLiteral("platOrderId"), QStringLiteral("D{M}1")}};
    const QJsonObject group{{QStringLiteral("visitDate"), QStringLiteral("2026-12-10")},
                            {QStringLiteral("weekday"), 5},
                            {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                            {QStringLiteral("difDeptList"), QJsonArray{charge}}};
    return QJsonObject{{QStringLiteral("result"), QJsonObject{{QStringLiteral("medicalCostList"), QJsonArray{group}}}},
                       {QStringLiteral("pager"), QJsonObject{{QStringLiteral("totalPages"), 1}}}};
}

// A single default card with the marker in its type name, number, hospital and id; reused for
// 100207 and as the profile's card list.
QJsonObject patientCards()
{
    return QJsonObject{{QStringLiteral("cardList"),
                        QJsonArray{QJsonObject{{QStringLiteral("cardType"), QStringLiteral("1")},
                                               {QStringLiteral("cardTypeName"), QStringLiteral("{M}诊疗卡")},
                                               {QStringLiteral("cardNumber"), QStringLiteral("{M}0001")},
                                               {QStringLiteral("hosId"), QStringLiteral("1001")},
                                               {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                                               {QStringLiteral("defaultFlag"), QStringLiteral("1")},
                                               {QStringLiteral("id"), QStringLiteral("{M}5001")}}}}};
}

// The profile answer for 100203: name and ID number carry the marker, while the phone is the same
// for both people and the picture is empty, so only the marked fields tell A from B.
QJsonObject userAnswer()
{
    return QJsonObject{{QStringLiteral("name"), QStringLiteral("{M}张")},
                       {QStringLiteral("idCard"), QStringLiteral("{M}1990030712")},
                       {QStringLiteral("mobile"), QStringLiteral("13800138000")},
                       {QStringLiteral("sex"), QStringLiteral("1")},
                       {QStringLiteral("picture"), QStringLiteral("")},
                       {QStringLiteral("cardList"), patientCards().value(QStringLiteral("cardList"))}};
}

// A stored message of each person: the store keeps the one of whoever is signed in when it arrives.
void storeForBoth(const std::function<void(const Person &)> &store)
{
    // B's message is stored first and A's last, so the store holds one message of each and A ends
    // as the signed-in person, as openForA expects after prepare.
    signInAs(kPersonB);
    store(kPersonB);
    signInAs(kPersonA);
    store(kPersonA);
}

// The cases of both suites; each scripts only the codes its screen needs, with "{M}" in the texts
// that should change with the person.
std::vector<PersonScreenCase> personScreens()
{
    // A fixed time in epoch milliseconds, used as the stored messages' time.
    const QString time = QStringLiteral("1765000000000");
    // Brace-initialised in member order: name, make, asks, answers, showsNextPerson, prepare,
    // typedField.
    return {
        {"PhysicalExaminationOrders",
         [] { return new PhysicalExaminationOrdersViewController; },
         QStringLiteral("102407"),
         {{QStringLiteral("102407"),
           QJsonObject{{QStringLiteral("orderList"),
                        QJsonArray{QJsonObject{{QStringLiteral("platCheckupId"), QStringLiteral("TJ{M}1")},
                                               {QStringLiteral("orderStatus"), QStringLiteral("10")},
                                               {QStringLiteral("packageName"), QStringLiteral("{M}套餐")},
                                               {QStringLiteral("allprice"), QStringLiteral("88")},
                                               {QStringLiteral("resDate"), QStringLiteral("20270105")}}}}}}}},
        {"MedicationReminderList",
         [] { return new MedicationReminderListViewController; },
         QStringLiteral("102301"),
         {{QStringLiteral("102301"),
           QJsonObject{
               {QStringLiteral("drugReminderList"),
                QJsonArray{QJsonObject{{QStringLiteral("drugReminderId"), QStringLiteral("{M}9001")},
                                       {QStringLiteral("drugName"), QStringLiteral("{M}胶囊")},
                                       {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                                       {QStringLiteral("deptName"), QStringLiteral("呼吸内科")},
                                       {QStringLiteral("usage"), QStringLiteral("口服")},
                                       {QStringLiteral("dosage"), QStringLiteral("0.5g")},
                                       {QStringLiteral("frequency"), QStringLiteral("1/1")},
                                       {QStringLiteral("startDate"), QStringLiteral("{start}")},
                                       {QStringLiteral("endDate"), QStringLiteral("{end}")},
                                       {QStringLiteral("memo"), QStringLiteral("")},
                                       {QStringLiteral("drugTimeList"),
                                        QJsonArray{QJsonObject{{QStringLiteral("drugTime"), QStringLiteral("08:00")}}}}}}}}}}},
        {"MyRegistration",
         [] { return new MyRegistrationViewController; },
         QStringLiteral("100901"),
         {{QStringLiteral("100901"), registrationRecords()}}},
        {"SingleHosMyRegistration",
         [] { return new SingleHosMyRegistrationViewController; },
         QStringLiteral("100902"),
         {{QStringLiteral("100902"), registrationRecords()}}},
        {"SettlementList",
         [] { return new SettlementListViewController; },
         QStringLiteral("102101"),
         {{QStringLiteral("102101"), chargeGroups()}}},
        {"InterDiagnosisPayment",
         [] { return new InterDiagnosisPaymentViewController; },
         QStringLiteral("102106"),
         {{QStringLiteral("102106"),
           QJsonObject{
               {QStringLiteral("dateList"),
                QJsonArray{QJsonObject{
                    {QStringLiteral("resDate"), QStringLiteral("20261210")},
                    {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                    {QStringLiteral("patientId"), QStringLiteral("P{M}")},
                    {QStringLiteral("resList"),
                     QJsonArray{QJsonObject{{QStringLiteral("deptName"), QStringLiteral("{M}内科")},
                                            {QStringLiteral("docName"), QStringLiteral("{M}医生")},
                                            {QStringLiteral("appointmentNumber"), QStringLiteral("3")},
                                            {QStringLiteral("transactNo"), QStringLiteral("T{M}")}}}}}}}}}}},
        {"InterDiagnosisPaymentList",
         [] {
             // The list is opened for one visit of A's, so showsNextPerson is false: after the
             // change it must show nothing of B and must not ask 102101 again.
             auto *screen = new InterDiagnosisPaymentListViewController;
             // The visit's own values hold no marker; only the answer to 102101 marks the screen
             // as A's.
             screen->setResDic(VisitRecord{QStringLiteral("内科"), QStringLiteral("王医生"), QStringLiteral("3"),
                                           QStringLiteral("T1"), QStringLiteral("20261210"), QStringLiteral("P1")});
             // The screen is returned already given its visit, as an opener would hand it over.
             return screen;
         },
         QStringLiteral("102101"),
         {{QStringLiteral("102101"), chargeGroups()}},
         false},
        {"DiagnosisSettlement",
         [] { return new DiagnosisSettlementViewController; },
         QStringLiteral("100207"),
         {{QStringLiteral("100207"), patientCards()}}},
        {"HospitalizationInformation",
         [] { return new HospitalizationInformationViewController; },
         QString(),
         {},
         true,
         {},
         QStringLiteral("textFieldHosNumber")},
        {"HospitalizationExpenses",
         [] {
             // Opened for one hospital card number, making its query A's own: showsNextPerson is
             // false, and prepare stores a hospital parameter before the screen is made.
             auto *screen = new HospitalizationExpensesViewController;
             // The card number holds no marker, so what shows A here comes only from the 102201
             // answer.
             screen->setCardNumber(QStringLiteral("ZY0001"));
             return screen;
         },
         QStringLiteral("102201"),
         {{QStringLiteral("102201"),
           QJsonObject{
               {QStringLiteral("result"),
                QJsonObject{{QStringLiteral("monthList"),
                             QJsonArray{QJsonObject{{QStringLiteral("month"), QStringLiteral("2026-12 {M}")},
                                                    {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                                                    {QStringLiteral("dayList"),
                                                     QJsonArray{QJsonObject{{QStringLiteral("day"), QStringLiteral("2026-12-01")},
                                                                            {QStringLiteral("cost"), QStringLiteral("10.00")}}}}}}},
                            {QStringLiteral("lastDate"), QStringLiteral("")}}},
               {QStringLiteral("pager"), QJsonObject{{QStringLiteral("totalPages"), 1}}}}}},
         false,
         [] { ScreenHarness::setHospitalParameters({{QStringLiteral("HOSPITAL_TAB_DIS"), QStringLiteral("日费用单")}}); }},
        {"MyReports",
         [] {
             // The card number is set as a dynamic property; like the other opened-for-a-query
             // cases, the screen must forget A's reports and not ask 101001 for B.
             auto *screen = new MyReportsViewController;
             // The property value holds no marker; the 101001 answer is the only source of A's
             // data on this screen.
             screen->setProperty("cardNo", QStringLiteral("000123456789"));
             return screen;
         },
         QStringLiteral("101001"),
         {{QStringLiteral("101001"),
           QJsonObject{{QStringLiteral("list"),
                        QJsonArray{QJsonObject{{QStringLiteral("repId"), QStringLiteral("JC{M}1")},
                                               {QStringLiteral("repName"), QStringLiteral("{M}胸部CT")},
                                               {QStringLiteral("repTime"), QStringLiteral("20261201163000")},
                                               {QStringLiteral("examDate"), QStringLiteral("20261201")}}}}}}},
         false},
        {"NewInput",
         [] { return new NewInputViewController; }},
        {"PhysicalExaminationReportList",
         [] { return new PhysicalExaminationReportListViewController; },
         QStringLiteral("102501"),
         {{QStringLiteral("102501"),
           QJsonObject{{QStringLiteral("reportList"),
                        QJsonArray{QJsonObject{{QStringLiteral("reportId"), QStringLiteral("R{M}1")},
                                               {QStringLiteral("packageName"), QStringLiteral("{M}套餐")},
                                               {QStringLiteral("checkupDate"), QStringLiteral("20261201")}}}}}}}},
        {"MyDoctor",
         [] { return new MyDoctorViewController; },
         QStringLiteral("100602"),
         {{QStringLiteral("100602"),
           QJsonObject{{QStringLiteral("doctorList"),
                        QJsonArray{QJsonObject{{QStringLiteral("docId"), QStringLiteral("D{M}")},
                                               {QStringLiteral("docName"), QStringLiteral("{M}医生")},
                                               {QStringLiteral("hosId"), QStringLiteral("1001")},
                                               {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                                               {QStringLiteral("deptId"), QStringLiteral("11")}}}}}}}},
        {"SingleHosMyLineNumber",
         [] { return new SingleHosMyLineNumberViewController; },
         QStringLiteral("100801"),
         {{QStringLiteral("100801"),
           QJsonObject{{QStringLiteral("list"),
                        QJsonArray{QJsonObject{{QStringLiteral("deptName"), QStringLiteral("{M}内科")},
                                               {QStringLiteral("docName"), QStringLiteral("{M}医生")},
                                               {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                                               {QStringLiteral("hosId"), QStringLiteral("1001")},
                                               {QStringLiteral("no"), QStringLiteral("12")},
                                               {QStringLiteral("curNo"), QStringLiteral("8")}}}}}}},
         true,
         [] { ScreenHarness::setHospitalParameters({{QStringLiteral("IF_SHOW_QUEUING"), QStringLiteral("1")}}); }},
        {"ConsultationRegist",
         [] { return new ConsultationRegistViewController; },
         QStringLiteral("101301"),
         {{QStringLiteral("101301"),
           QJsonObject{{QStringLiteral("list"),
                        QJsonArray{QJsonObject{{QStringLiteral("visitId"), QStringLiteral("V{M}1")},
                                               {QStringLiteral("hosId"), QStringLiteral("1001")},
                                               {QStringLiteral("hosName"), QStringLiteral("{M}医院")},
                                               {QStringLiteral("deptName"), QStringLiteral("{M}内科")},
                                               {QStringLiteral("docName"), QStringLiteral("{M}医生")},
                                               {QStringLiteral("reportFlag"), QStringLiteral("1")},
                                               {QStringLiteral("visitDate"), QStringLiteral("20261210")},
                                               {QStringLiteral("ampm"), QStringLiteral("1")}}}}}}}},
        {"ChooseCard",
         [] { return new ChooseCardViewController; },
         QStringLiteral("100207"),
         {{QStringLiteral("100207"), patientCards()}}},
        {"MyAccount",
         [] { return new MyAccountViewController; },
         QStringLiteral("100203"),
         {{QStringLiteral("100203"), userAnswer()}, {QStringLiteral("100207"), patientCards()}}},
        {"AccountSet",
         [] { return new AccountSetViewController; },
         QStringLiteral("100203"),
         {{QStringLiteral("100203"), userAnswer()}}},
        {"MeBar",
         [] { return new MeBarViewController; },
         QStringLiteral("100203"),
         {{QStringLiteral("100203"), userAnswer()}}},
        {"RelatedPatient",
         [] { return new RelatedPatientViewController; },
         QStringLiteral("100216"),
         {{QStringLiteral("100216"),
           QJsonObject{{QStringLiteral("relevantPatienList"),
                        QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("{M}建国")},
                                               {QStringLiteral("idCard"), QStringLiteral("110101196505054321")},
                                               {QStringLiteral("cardType"), QStringLiteral("1")},
                                               {QStringLiteral("cardNumber"), QStringLiteral("{M}0002")},
                                               {QStringLiteral("phone"), QStringLiteral("13700137000")},
                                               {QStringLiteral("patienId"), QStringLiteral("7001")}}}}}}}},
        {"HealthHistory",
         [] {
             // The title chooses the history shown; the 101501 answer scripted for it is a bare
             // array, not an object.
             auto *screen = new HealthHistoryViewController;
             // "过敏史" is used as the title that selects the allergy history this case scripts.
             screen->setTitle(QStringLiteral("过敏史"));
             return screen;
         },
         QStringLiteral("101501"),
         {{QStringLiteral("101501"),
           QJsonArray{QJsonObject{{QStringLiteral("id"), 301},
                                  {QStringLiteral("recordTime"), QStringLiteral("2023/05/12")},
                                  {QStringLiteral("anaphylactogenName"), QStringLiteral("{M}青霉素")},
                                  {QStringLiteral("recordSource"), QStringLiteral("{M}医院")},
                                  {QStringLiteral("symptom"), QStringLiteral("{M}皮疹")}}}}}},
        {"MyHealth",
         [] { return new MyHealthViewController; },
         QStringLiteral("100207"),
         {{QStringLiteral("100207"), patientCards()}, {QStringLiteral("100203"), userAnswer()}}},
        {"InfoViewController",
         [] { return new InfoViewController; },
         QStringLiteral("100203"),
         {{QStringLiteral("100203"), userAnswer()}}},
        {"LocalFeedBack",
         [] { return new LocalFeedBackViewController; },
         QString(),
         {},
         true,
         [time] {
             // Each person gets one feedback entry whose content and reply hold their marker; with
             // asks empty, only the shown texts are checked.
             storeForBoth([time](const Person &person) {
                 // The entry is filed while its person is signed in, which is how the store tells
                 // whose it is.
                 LocalDBManager::sharedManager().insertFeedBackWithDic(
                     {{QStringLiteral("time"), time},
                      {QStringLiteral("data"),
                       QJsonObject{{QStringLiteral("content"), person.marker + QStringLiteral("的回复")},
                                   {QStringLiteral("operateTime"), time},
                                   {QStringLiteral("userContent"), person.marker + QStringLiteral("的反馈")}}}});
             });
         }},
        {"LocalLineNumber",
         [] { return new LocalLineNumberViewController; },
         QString(),
         {},
         false,
         [time] {
             // The store keeps one queue call, of whoever was signed in when it came.
             LocalDBManager::sharedManager().insertLineNumberWithDic(
                 {{QStringLiteral("time"), time},
                  {QStringLiteral("data"),
                   QJsonObject{{QStringLiteral("message"), QStringLiteral("叫号")},
                               {QStringLiteral("queuingBean"),
                                QJsonObject{{QStringLiteral("beforeNum"), kPersonA.marker}}}}}});
         }},
    };
}

// Only cases that ask the service: the late-answer test holds back that code's request for A, so a
// case with no code would have nothing to hold.
std::vector<PersonScreenCase> askingScreens()
{
    // Cases without asks (HospitalizationInformation, NewInput, LocalFeedBack, LocalLineNumber)
    // are left out.
    std::vector<PersonScreenCase> out;
    for (const PersonScreenCase &c : personScreens())
        if (!c.asks.isEmpty())
            out.push_back(c);
    return out;
}

// Shared by both suites; openForA brings every case to the same start, with A signed in and the
// screen shown.
class PersonChangeScreensTest : public ::testing::TestWithParam<PersonScreenCase>
{
protected:
    // Runs before each case, so the position is present when the screen is made.
    void SetUp() override
    {
        // The check-in list asks the service once the device knows where it is.
        qputenv("PATIENT_CLIENT_POSITION", "30.2741,120.1551");
    }
    // Removing the variable keeps the position from reaching other tests in the same process.
    void TearDown() override { qunsetenv("PATIENT_CLIENT_POSITION"); }

    // A signed in, the answers scripted by who asks, the screen shown.
    ViewController *openForA(ScreenHarness &h, bool answersA = true)
    {
        // GetParam returns this case; the lambda below copies it, so the script keeps its own copy
        // of the answers.
        const PersonScreenCase &c = GetParam();
        ScreenHarness::chooseHospital();
        // A must be signed in before prepare runs, because the stores file messages under whoever
        // is signed in.
        signInAs(kPersonA);
        if (c.prepare)
            c.prepare();
        // One script serves both people: each answer is built from the request's own asker, so
        // after the change B's requests get B's data with no change to the script.
        h.http.answerOthersWith(
            [c](const FakeHttpClient::Request &request) { return answerFor(c, request.funcode, asker(request)); });
        // With answersA false, requests of the case's code stay unanswered until released, which
        // lets an answer arrive after the change.
        if (!answersA)
            h.http.hang(c.asks);
        ViewController *screen = c.make();
        h.showInStack(screen);
        h.flush();
        // The field is looked up by object name; if the screen has none of that name, nothing is
        // typed and the case goes on.
        if (!c.typedField.isEmpty()) {
            auto *field = screen->findChild<QLineEdit *>(c.typedField);
            if (field)
                ScreenHarness::type(field, kPersonA.marker);
        }
        // The harness keeps the screen shown; the caller only inspects it.
        return screen;
    }
};

using PersonChangeLateAnswerTest = PersonChangeScreensTest;

// Checks three states in order: A signed in and shown, signed out with nothing of A left, and B
// signed in, where B's data appears or, for a screen opened for A's own query, nothing more is
// asked.
TEST_P(PersonChangeScreensTest, ThePreviousPersonsDataGoesAndTheNextPersonsComes)
{
    const PersonScreenCase &c = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    ViewController *screen = openForA(h);
    // Without A's data on screen first, the later absence of A would prove nothing, so the case
    // stops here.
    ASSERT_TRUE(showsDataOf(screen, kPersonA)) << screenTexts(screen).join(u'|').toStdString();

    // The sign-out alone must clear A's data, before anyone else signs in.
    SignOut::signOut();
    h.flush();
    EXPECT_FALSE(showsDataOf(screen, kPersonA)) << "signed out: " << screenTexts(screen).join(u'|').toStdString();

    // Cleared so that askedFor and count see only requests made after the sign-out.
    h.http.clearRequests();
    switchTo(h, kPersonB);
    EXPECT_FALSE(showsDataOf(screen, kPersonA)) << "B signed in: " << screenTexts(screen).join(u'|').toStdString();
    // A screen that follows the person must ask its code again with B's id and show B's marker.
    if (c.showsNextPerson) {
        if (!c.asks.isEmpty()) {
            EXPECT_GT(askedFor(h, c.asks, kPersonB), 0) << "it asks again, for B";
        }
        EXPECT_TRUE(showsDataOf(screen, kPersonB)) << screenTexts(screen).join(u'|').toStdString();
    } else {
        EXPECT_FALSE(showsDataOf(screen, kPersonB));
        if (!c.asks.isEmpty()) {
            // count takes any asker here, so even a request naming nobody would fail the case.
            EXPECT_EQ(h.http.count(c.asks), 0) << "nothing more is asked for A's query";
        }
    }
}

// A's answer is held back until B has signed in, then delivered; the screen must not show it, and
// a screen that follows the person must still show B's.
TEST_P(PersonChangeLateAnswerTest, AnAnswerForThePreviousPersonIsNeverShown)
{
    const PersonScreenCase &c = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    // Opened with A's requests of the case's code left hanging.
    ViewController *screen = openForA(h, false);
    // Collects the held requests of that code whose body names A; at least one must exist or there
    // is no late answer to deliver.
    QList<FakeHttpClient::Request> heldForA;
    for (const FakeHttpClient::Request &request : h.http.requests())
        if (request.funcode == c.asks && asker(request) && asker(request)->psnId == kPersonA.psnId)
            heldForA << request;
    ASSERT_FALSE(heldForA.isEmpty());

    // Cleared before the change, so B's request of the same code is answered by the person-aware
    // script instead of hanging like A's.
    h.http.clearScript();
    SignOut::signOut();
    h.flush();
    switchTo(h, kPersonB);
    // Each held request is now answered with A's data, built for kPersonA explicitly rather than
    // for whoever asks.
    for (const FakeHttpClient::Request &request : heldForA)
        h.http.releaseHanging(request.id, answerFor(c, request.funcode, kPersonA));
    // The late answers are processed here, after B is signed in.
    h.flush();
    EXPECT_FALSE(showsDataOf(screen, kPersonA)) << screenTexts(screen).join(u'|').toStdString();
    if (c.showsNextPerson) {
        EXPECT_TRUE(showsDataOf(screen, kPersonB)) << screenTexts(screen).join(u'|').toStdString();
    }
}

// Uses the case's name as the test's name suffix, so the names in personScreens must be unique.
std::string personCaseName(const ::testing::TestParamInfo<PersonScreenCase> &info)
{
    return info.param.name;
}

// Every case, including those without a code, runs the change test.
INSTANTIATE_TEST_SUITE_P(EveryPersonScreen, PersonChangeScreensTest, ::testing::ValuesIn(personScreens()),
                         personCaseName);
// Only cases that ask the service run the late-answer test.
INSTANTIATE_TEST_SUITE_P(EveryAskingScreen, PersonChangeLateAnswerTest, ::testing::ValuesIn(askingScreens()),
                         personCaseName);

} // namespace
