// A record's answer is the record asked, or no usable answer. Every screen a
// person can reach is opened in both builds as its opener opens it; the codes
// the table of codes says answer one record (ServiceCodes::recordArgument),
// the person's and anyone's, that it asks are answered badly: an empty
// object, an empty list, no data, the demo's record as another one (its id,
// or what tells it where it names none, changed), or the demo's record with
// its state, its amount or its id in turn missing, empty or a word; every
// other code as the demo answers it. The screen then shows its failure view,
// nothing of the bad answer and no action button a finger reaches (a pay,
// cancel, refund or buy of a record the service did not give); one "重新加载"
// with the demo's answers brings the record. A record shown and asked again
// (the screen shown again) and answered badly stays as it was, and the
// patient is told. A screen that asks no record, or asks its record once, is
// reviewed with why, and a review whose premise happens fails too.
#include "app/DemoService.h"
#include "app/DemoTruth.h"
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

// Screens that ask no record of an id, by their entry or class, with why.
// Every read they ask says what it answers in the table of codes.
const QHash<QString, QString> kAsksNoRecord = {
    {QStringLiteral("AboutUsViewController"), QStringLiteral("the platform's text about the app, one for everyone")},
    {QStringLiteral("AccountSetViewController"),
     QStringLiteral("the signed-in person's settings: the person signed in, no record of an id")},
    {QStringLiteral("AddCardViewController"), QStringLiteral("a form adding a card: it asks nothing as it opens")},
    {QStringLiteral("AddSlowAndPastViewController"),
     QStringLiteral("a form of a history entry the opener handed over: it asks nothing as it opens")},
    {QStringLiteral("AreaChooseDepartmentViewController"), QStringLiteral("the region's departments: a list")},
    {QStringLiteral("AreaChooseDoctorViewController"),
     QStringLiteral("the region's doctors, their titles and districts: lists")},
    {QStringLiteral("CertificateViewController"),
     QStringLiteral(
         "a check-in's certificate, handed over whole by the visits' list; it asks the hospital's notice only")},
    {QStringLiteral("ChangeHealthBasicInfoViewController"),
     QStringLiteral("a form of the person's basic values, handed over by the overview: it asks nothing as it opens")},
    {QStringLiteral("ChangeNameViewController"),
     QStringLiteral("a form changing the person's name: it asks nothing as it opens")},
    {QStringLiteral("ChangePwdViewController"),
     QStringLiteral("a form changing the password: it asks nothing as it opens")},
    {QStringLiteral("ChinaBankWebViewController"),
     QStringLiteral("a pay desk's page: it asks its order's state only when the patient leaves it")},
    {QStringLiteral("ChooseCardRelationTypeViewController"), QStringLiteral("the hospitals' kinds of cards: a list")},
    {QStringLiteral("ChooseCardViewController"), QStringLiteral("the person's cards: a list")},
    {QStringLiteral("ChooseDepartmentViewController"), QStringLiteral("the hospital's departments: a list")},
    {QStringLiteral("ChooseDoctorViewController"), QStringLiteral("a department's doctors: a list")},
    {QStringLiteral("ChooseHospitalViewController"), QStringLiteral("the region's hospitals: a list")},
    {QStringLiteral("ChooseRegistrationNumViewController"),
     QStringLiteral("a schedule's numbers: a list, the schedule handed over")},
    {QStringLiteral("ChooseRegistrationTimeViewController"),
     QStringLiteral("a schedule's times: a list, the schedule handed over")},
    {QStringLiteral("CodeScannerViewController"), QStringLiteral("the camera's scan: it asks nothing as it opens")},
    {QStringLiteral("ConsultationRegistViewController"), QStringLiteral("the person's visits to check in to: a list")},
    {QStringLiteral("ContentImageViewController"),
     QStringLiteral("a zone's picture of the app's own: it asks nothing")},
    {QStringLiteral("DiagnosisSettlementViewController"),
     QStringLiteral("the charge query's form over the person's cards: a list")},
    {QStringLiteral("EvaluateViewController"),
     QStringLiteral("a visit's evaluation, or none: no record of an id (the table says why; EvaluateViewControllerTest "
                    "holds its answers)")},
    {QStringLiteral("FeedBackDetailViewController"),
     QStringLiteral("a reply handed over whole by the replies' list: it asks nothing")},
    {QStringLiteral("FeedBackViewController"), QStringLiteral("a form of feedback: it asks nothing as it opens")},
    {QStringLiteral("FollowCenterDetailViewController"), QStringLiteral("a survey's questions: a list")},
    {QStringLiteral("FollowCenterViewController"), QStringLiteral("the follow-up menu: it asks nothing")},
    {QStringLiteral("GarageManageViewController"),
     QStringLiteral("the hospital's car park: one per hospital, no record of an id")},
    {QStringLiteral("GetVerifyCodeViewController"),
     QStringLiteral("a form asking a code: it asks nothing as it opens")},
    {QStringLiteral("HealthHistoryViewController"), QStringLiteral("the person's histories: lists")},
    {QStringLiteral("HomeViewController"),
     QStringLiteral(
         "the hospital's home: its parameters, condition lists, tiles and information, none a record of an id")},
    {QStringLiteral("HomeWebViewController"), QStringLiteral("a web page: it asks nothing of the service")},
    {QStringLiteral("HospitalChecklistViewController"),
     QStringLiteral("the inpatient checklist's page: it asks nothing of the service")},
    {QStringLiteral("HospitalGuideViewController"),
     QStringLiteral("the hospital's information and floors: one per hospital, and a list")},
    {QStringLiteral("HospitalNewsViewController"), QStringLiteral("the news and its kinds: lists")},
    {QStringLiteral("HospitalizationExpensesViewController"), QStringLiteral("the person's inpatient sheets: a list")},
    {QStringLiteral("HospitalizationInformationViewController"), QStringLiteral("the inpatient menu: it asks nothing")},
    {QStringLiteral("InHospitalizationInfoViewController"), QStringLiteral("the hospital's news of a kind: a list")},
    {QStringLiteral("InfoViewController"),
     QStringLiteral("the booking form: the person signed in and the hospital's notice; its price check names no "
                    "schedule (the table says why)")},
    {QStringLiteral("InterDiagnosisPaymentListViewController"), QStringLiteral("a visit's charges: a list")},
    {QStringLiteral("InterDiagnosisPaymentViewController"), QStringLiteral("the person's visits with charges: a list")},
    {QStringLiteral("LeaveWordViewController"), QStringLiteral("the words left for the doctor: a list")},
    {QStringLiteral("LocalFeedBackViewController"), QStringLiteral("the replies the device stored: it asks nothing")},
    {QStringLiteral("LocalLineNumberViewController"),
     QStringLiteral("the queue messages the device stored: it asks nothing")},
    {QStringLiteral("LocalMedicationRemindViewController"),
     QStringLiteral("the reminders the device stored: it asks nothing")},
    {QStringLiteral("LocalRegistrationRemindViewController"),
     QStringLiteral("the person's bookings at one hospital: a list")},
    {QStringLiteral("LocalVisitDocViewController"), QStringLiteral("the person's bookings at one hospital: a list")},
    {QStringLiteral("MainImageViewController"), QStringLiteral("a floor's picture of the app's own: it asks nothing")},
    {QStringLiteral("MeBarViewController"), QStringLiteral("the me tab: the person signed in, no record of an id")},
    {QStringLiteral("MedicalServiceViewController"), QStringLiteral("the hospital's news of a kind: a list")},
    {QStringLiteral("MedicationReminderDetailViewController"),
     QStringLiteral("a reminder handed over whole by the reminders' list: it asks nothing")},
    {QStringLiteral("MedicationReminderListViewController"),
     QStringLiteral("the person's medication reminders: a list")},
    {QStringLiteral("MedicationReminderNoticeViewController"),
     QStringLiteral("a notice handed over whole: it asks nothing")},
    {QStringLiteral("MoreServiceViewController"), QStringLiteral("the tiles handed over by the home: it asks nothing")},
    {QStringLiteral("MoreViewController"), QStringLiteral("the user agreement: one text for everyone")},
    {QStringLiteral("MyAccountViewController"),
     QStringLiteral("the person signed in and their cards: no record of an id, and a list")},
    {QStringLiteral("MyDoctorViewController"), QStringLiteral("the person's favourite doctors: a list")},
    {QStringLiteral("MyHealthViewController"),
     QStringLiteral("the person's overview, cards and visits: the person signed in, and lists")},
    {QStringLiteral("MyMessageViewController"), QStringLiteral("the messages the device stored: it asks nothing")},
    {QStringLiteral("MyRegistrationViewController"), QStringLiteral("the person's bookings: a list")},
    {QStringLiteral("MyReportsViewController"), QStringLiteral("the person's reports: lists")},
    {QStringLiteral("NewForgetPswViewController"),
     QStringLiteral("a form for a forgotten password: it asks nothing as it opens")},
    {QStringLiteral("NewInputViewController"),
     QStringLiteral("a form of the report lookup: it asks nothing as it opens")},
    {QStringLiteral("NewLoginViewController"), QStringLiteral("a form signing in: it asks nothing as it opens")},
    {QStringLiteral("NewProtocolViewController"), QStringLiteral("the user agreement: one text for everyone")},
    {QStringLiteral("NewRegisterViewController"),
     QStringLiteral("the user agreement beside a sign-up form: one text for everyone")},
    {QStringLiteral("NewResetPswViewController"),
     QStringLiteral("a form setting a password again: it asks nothing as it opens")},
    {QStringLiteral("NewsCenterViewController"),
     QStringLiteral("the hospital's news-centre page: it asks nothing of the service")},
    {QStringLiteral("PatientInfoViewController"),
     QStringLiteral("a form of a related patient over the kinds of cards: a list")},
    {QStringLiteral("PayDiagnosisViewController"),
     QStringLiteral("a pay desk's page: it asks its charge's state only when the patient leaves it")},
    {QStringLiteral("PharmacyServiceViewController"), QStringLiteral("the pharmacy menu: it asks nothing as it opens")},
    {QStringLiteral("PhoneBindViewController"), QStringLiteral("a form binding a phone: it asks nothing as it opens")},
    {QStringLiteral("PhysicalExaminationChooseDateViewController"), QStringLiteral("a package's days: a list")},
    {QStringLiteral("PhysicalExaminationInfoViewController"),
     QStringLiteral("the checkup booking form, its package handed over by the package's detail: it asks nothing")},
    {QStringLiteral("PhysicalExaminationNoteViewController"),
     QStringLiteral("the hospital's checkup notice: one text per hospital and kind")},
    {QStringLiteral("PhysicalExaminationOrdersViewController"), QStringLiteral("the person's checkup orders: a list")},
    {QStringLiteral("PhysicalExaminationReportListViewController"),
     QStringLiteral("the person's checkup reports: a list")},
    {QStringLiteral("PhysicalExaminationViewController"),
     QStringLiteral("the kinds of checkups and the packages: lists")},
    {QStringLiteral("PrefessionalDepartmentViewController"), QStringLiteral("the hospital's departments: a list")},
    {QStringLiteral("ProfessionalDoctorsViewController"), QStringLiteral("a department's experts: a list")},
    {QStringLiteral("ProfessionalScheduleByDateViewController"),
     QStringLiteral("the experts' schedules by day: a list")},
    {QStringLiteral("ProfessionalViewController"), QStringLiteral("the experts' menu: it asks nothing")},
    {QStringLiteral("ProtocolViewController"), QStringLiteral("the user agreement: one text for everyone")},
    {QStringLiteral("QRcodeViewController"),
     QStringLiteral("a code handed over whole by its order or charge: it asks nothing")},
    {QStringLiteral("RegionHomeViewController"),
     QStringLiteral("the region's home: its parameters, condition lists, tiles and banners, none a record of an id")},
    {QStringLiteral("RegisterViewController"), QStringLiteral("a form signing up: it asks nothing as it opens")},
    {QStringLiteral("RegistrationNoteViewController"),
     QStringLiteral("the hospital's notice and information: one per hospital, no record of an id")},
    {QStringLiteral("RelatedPatientViewController"),
     QStringLiteral("the person's related patients and the kinds of cards: lists")},
    {QStringLiteral("SearchCardViewController"),
     QStringLiteral("a form looking up a card: it asks nothing as it opens")},
    {QStringLiteral("SearchDocViewController"),
     QStringLiteral("a search of the region's doctors: nothing until a term is typed, then a list")},
    {QStringLiteral("SearchPhysicalExaminationViewController"),
     QStringLiteral("a search of the packages: nothing until a term is typed, then a list")},
    {QStringLiteral("SetPwdViewController"), QStringLiteral("a form setting a password: it asks nothing as it opens")},
    {QStringLiteral("SettlementListViewController"), QStringLiteral("the person's charges: a list")},
    {QStringLiteral("ShareViewController"), QStringLiteral("what the app shares: one per app")},
    {QStringLiteral("SingleHistoryViewController"), QStringLiteral("the person's chronic diseases: a list")},
    {QStringLiteral("SingleHosMyLineNumberViewController"), QStringLiteral("the departments' queues: a list")},
    {QStringLiteral("SingleHosMyRegistrationViewController"),
     QStringLiteral("the person's bookings at one hospital: a list")},
    {QStringLiteral("StatementViewController"), QStringLiteral("the service statement: one text for everyone")},
    {QStringLiteral("TreatmentDetailViewController"), QStringLiteral("a visit's reports and prescriptions: lists")},
    {QStringLiteral("TriageViewController"), QStringLiteral("the triage page: it asks nothing of the service")},
    {QStringLiteral("VolunteerClinicViewController"),
     QStringLiteral("the volunteer clinic's page: it asks nothing of the service")},
};

// Screens that show a record and do not ask it again as they show again, with why.
const QHash<QString, QString> kAsksItsRecordOnce = {
    {QStringLiteral("BulletinDetailViewController"),
     QStringLiteral("a news item, asked as it opens: nothing done on it changes it")},
    {QStringLiteral("HospitalizationExpensesDetailViewController"),
     QStringLiteral("a past day's sheet, asked as it opens: nothing done on it changes it")},
    {QStringLiteral("HospitalizationRemindersViewController"),
     QStringLiteral("a dunning notice, asked as it opens: nothing is paid or changed from it")},
    {QStringLiteral("InspectionReportsViewController"),
     QStringLiteral("an inspection report, asked as it opens: a report does not change")},
    {QStringLiteral("PhysicalExaminationDetailViewController"),
     QStringLiteral("a checkup package, asked as it opens: buying it opens a form and changes nothing shown")},
    {QStringLiteral("PhysicalExaminationReportDetailViewController"),
     QStringLiteral("a checkup report, asked as it opens: a report does not change")},
    {QStringLiteral("PrescribeDetailViewController"),
     QStringLiteral("a prescription, asked as it opens: nothing done on it changes it")},
    {QStringLiteral("TestReportsViewController"),
     QStringLiteral("a lab report, asked as it opens: a report does not change")},
};

// What a record's answer carries, by path in its data ("order/orderStatus";
// "*" every entry of a list, a number one entry): the state and the amount its
// screen shows and acts on, and what makes it the record asked: its id, or
// where it names none, what its opener handed over and the answer carries too
// (a total, a title). A record without a state or an amount says why.
struct RecordFields
{
    QStringList state;
    QStringList amount;
    QStringList id;
    const char *without = nullptr;
};

const QHash<QString, RecordFields> kRecordFields = {
    {QStringLiteral("100903"), {{"orderStatus"}, {"fee"}, {"orderId"}}},
    {QStringLiteral("102408"), {{"orderStatus", "order/orderStatus"}, {"order/allprice"}, {"order/platCheckupId"}}},
    {QStringLiteral("102102"), {{"payState"}, {"totalCost"}, {"totalCost"}}},
    {QStringLiteral("102202"), {{}, {"result/totalCost"}, {"result/totalCost"}, "a day's sheet has no state"}},
    {QStringLiteral("102203"), {{}, {"temporaryPay"}, {"temporaryPay"}, "a dunning notice has no state"}},
    {QStringLiteral("101002"), {{}, {}, {"repId"}, "an inspection report has no state or amount"}},
    {QStringLiteral("101004"), {{}, {}, {"specimen", "list/0/repName"}, "a lab report has no state or amount"}},
    {QStringLiteral("102502"), {{}, {}, {"reportId"}, "a checkup report has no state or amount"}},
    {QStringLiteral("101515"), {{}, {"*/prescAmount"}, {"*/prescNo"}, "a prescription has no state"}},
    {QStringLiteral("102403"), {{}, {"price"}, {"packageCode"}, "a checkup package has no state"}},
    {QStringLiteral("100507"), {{}, {}, {"docId"}, "a doctor's information has no state or amount"}},
    {QStringLiteral("100402"), {{}, {}, {"title"}, "a news item has no state or amount"}},
};

// How a record's answer is bad.
enum class BadAnswer {
    EmptyObject,
    EmptyList,
    NoData,
    AnotherId,
    StateMissing,
    StateEmpty,
    StateWord,
    AmountMissing,
    AmountEmpty,
    AmountWord,
    IdMissing,
    IdEmpty,
    IdWord,
};

// Which of a record's fields a bad answer breaks, and how.
enum class Field { None, State, Amount, Id };
enum class Broken { Missing, Empty, Word };

Field fieldOf(BadAnswer bad)
{
    switch (bad) {
    case BadAnswer::StateMissing:
    case BadAnswer::StateEmpty:
    case BadAnswer::StateWord:
        return Field::State;
    case BadAnswer::AmountMissing:
    case BadAnswer::AmountEmpty:
    case BadAnswer::AmountWord:
        return Field::Amount;
    case BadAnswer::IdMissing:
    case BadAnswer::IdEmpty:
    case BadAnswer::IdWord:
        return Field::Id;
    default:
        return Field::None;
    }
}

Broken brokenOf(BadAnswer bad)
{
    switch (bad) {
    case BadAnswer::StateEmpty:
    case BadAnswer::AmountEmpty:
    case BadAnswer::IdEmpty:
        return Broken::Empty;
    case BadAnswer::StateWord:
    case BadAnswer::AmountWord:
    case BadAnswer::IdWord:
        return Broken::Word;
    default:
        return Broken::Missing;
    }
}

QStringList pathsOf(const QString &funcode, Field field)
{
    const RecordFields fields = kRecordFields.value(funcode);
    switch (field) {
    case Field::State:
        return fields.state;
    case Field::Amount:
        return fields.amount;
    case Field::Id:
        return fields.id;
    case Field::None:
        break;
    }
    return {};
}

// Added to every text a person reads of the record asked, and of another record.
const QString kRecordMarker = QStringLiteral("RECORD");
const QString kOtherMarker = QStringLiteral("OTHER");

// The value with what lies at path (its keys split) changed by change, which
// is given the value there (undefined where it lacks one) and returns the new
// one (undefined to take it out); *found says whether the path was there.
QJsonValue changedAt(const QJsonValue &value, QStringList path,
                     const std::function<QJsonValue(const QJsonValue &)> &change, bool *found)
{
    if (path.isEmpty())
        return change(value);
    const QString key = path.takeFirst();
    if (value.isArray()) {
        QJsonArray out = value.toArray();
        bool isIndex = false;
        const int index = key.toInt(&isIndex);
        for (int i = 0; i < out.size(); ++i) {
            if (key == u"*" || (isIndex && i == index))
                out[i] = changedAt(out.at(i), path, change, found);
        }
        return out;
    }
    if (!value.isObject() || !value.toObject().contains(key))
        return value;
    QJsonObject out = value.toObject();
    if (path.isEmpty())
        *found = true;
    const QJsonValue changed = changedAt(out.value(key), path, change, found);
    if (changed.isUndefined())
        out.remove(key);
    else
        out.insert(key, changed);
    return out;
}

// The data with what lies at each path changed.
QJsonValue changedAtEach(QJsonValue data, const QStringList &paths,
                         const std::function<QJsonValue(const QJsonValue &)> &change, bool *found)
{
    for (const QString &path : paths)
        data = changedAt(data, path.split(u'/'), change, found);
    return data;
}

// marked with what lies at path (its keys split) taken from sent.
QJsonValue restoredAt(const QJsonValue &marked, const QJsonValue &sent, QStringList path)
{
    if (path.isEmpty())
        return sent;
    const QString key = path.takeFirst();
    if (marked.isArray() && sent.isArray()) {
        QJsonArray out = marked.toArray();
        const QJsonArray from = sent.toArray();
        bool isIndex = false;
        const int index = key.toInt(&isIndex);
        for (int i = 0; i < out.size() && i < from.size(); ++i) {
            if (key == u"*" || (isIndex && i == index))
                out[i] = restoredAt(out.at(i), from.at(i), path);
        }
        return out;
    }
    if (!marked.isObject() || !sent.isObject() || !sent.toObject().contains(key))
        return marked;
    QJsonObject out = marked.toObject();
    out.insert(key, restoredAt(out.value(key), sent.toObject().value(key), path));
    return out;
}

// The data marked, what makes it the record asked left as sent: its opener
// compares that with what it handed over.
QJsonValue markedButItsId(const QJsonValue &data, const QString &funcode, const QString &marker)
{
    QJsonValue marked = DemoService::withMarker(data, marker);
    for (const QString &path : kRecordFields.value(funcode).id)
        marked = restoredAt(marked, data, path.split(u'/'));
    return marked;
}

// The bad answer to a record's request. *broke says whether the demo's
// record had what a field's or another record's answer changes.
QJsonValue badAnswer(BadAnswer bad, const FakeHttpClient::Request &request, bool *broke)
{
    switch (bad) {
    case BadAnswer::EmptyObject:
        return QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonObject()}};
    case BadAnswer::EmptyList:
        return QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonArray()}};
    case BadAnswer::NoData:
        return QJsonObject{{QStringLiteral("code"), 0}};
    default:
        break;
    }
    QJsonObject answer = DemoService::answer(request).toObject();
    const QJsonValue data = answer.value(QStringLiteral("data"));
    QJsonValue changed = markedButItsId(data, request.funcode, kOtherMarker);
    if (bad == BadAnswer::AnotherId) {
        // Another record: what makes it the one asked, changed.
        changed = changedAtEach(
            changed, kRecordFields.value(request.funcode).id,
            [](const QJsonValue &value) { return QJsonValue(ServiceValue::text(value) + QStringLiteral("9")); }, broke);
    } else {
        const Broken how = brokenOf(bad);
        changed = changedAtEach(
            changed, pathsOf(request.funcode, fieldOf(bad)),
            [how](const QJsonValue &) {
                switch (how) {
                case Broken::Missing:
                    return QJsonValue(QJsonValue::Undefined);
                case Broken::Empty:
                    return QJsonValue(QStringLiteral(""));
                case Broken::Word:
                    break;
                }
                return QJsonValue(QStringLiteral("abc"));
            },
            broke);
    }
    answer.insert(QStringLiteral("data"), changed);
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

// The answers of the demo, a record's with kRecordMarker in its texts but
// what makes it the record asked.
QJsonValue demoAnswer(const FakeHttpClient::Request &request)
{
    QJsonObject answer = DemoService::answer(request).toObject();
    if (isRecordCode(request.funcode) && answer.contains(QStringLiteral("data")))
        answer.insert(QStringLiteral("data"),
                      markedButItsId(answer.value(QStringLiteral("data")), request.funcode, kRecordMarker));
    return answer;
}

// A reviewed list's entry for the screen: by its entry, else by its class.
const QString *reviewOf(const QHash<QString, QString> &reviewed, const ReachableScreen &screen)
{
    const auto byName = reviewed.constFind(screen.name);
    if (byName != reviewed.cend())
        return &*byName;
    const auto byClass = reviewed.constFind(screen.className());
    return byClass != reviewed.cend() ? &*byClass : nullptr;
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

// The buttons a finger reaches in the window (InSight), by name and text.
QStringList actionButtonsReached(ScreenHarness &h)
{
    QStringList out;
    for (const QAbstractButton *button : InSight::actionButtonsReached(h))
        out << button->objectName() + u'(' + button->text() + u')';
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
            return isRecordCode(request.funcode) ? badAnswer(bad, request, &m_broke) : DemoService::answer(request);
        });
    }
    // Whether a bad answer of another record or of a record's field could be
    // made of what was asked; where none could, each record asked says why
    // it has no such field (a report has no state), and the case holds nothing.
    bool madeBadly(BadAnswer bad, const QStringList &asked, const std::string &name) const
    {
        if (m_broke || bad == BadAnswer::EmptyObject || bad == BadAnswer::EmptyList || bad == BadAnswer::NoData)
            return true;
        for (const QString &funcode : asked) {
            if (bad == BadAnswer::AnotherId || fieldOf(bad) == Field::Id) {
                ADD_FAILURE() << name << ": the demo's " << funcode.toStdString()
                              << " carries nothing kRecordFields says makes it the record asked";
            } else if (!kRecordFields.value(funcode).without) {
                ADD_FAILURE() << name << ": the demo's " << funcode.toStdString()
                              << " lacks the state or amount kRecordFields names for it";
            }
        }
        return false;
    }
    bool m_broke = false;
};

// A screen that asks no record, or that asks one, says so against the review.
void expectReviewedToAskNone(const ReachableScreen &screen, const QStringList &asked, const FakeHttpClient &http)
{
    const QString *review = reviewOf(kAsksNoRecord, screen);
    if (asked.isEmpty()) {
        QStringList reads;
        for (const FakeHttpClient::Request &request : http.requests())
            if (!reads.contains(request.funcode) && !DemoTruth::changesTheDemo(request))
                reads << request.funcode;
        EXPECT_NE(review, nullptr) << screen.name.toStdString() << " asks no record of an id (it reads "
                                   << reads.join(u',').toStdString() << "), and no review says why (kAsksNoRecord)";
    } else {
        EXPECT_EQ(review, nullptr) << screen.name.toStdString() << " is reviewed to ask no record ("
                                   << review->toStdString() << "), but asks " << asked.join(u',').toStdString();
    }
}

// Answered badly the first time, the record's screen shows its failure view,
// nothing of the bad answer and no action button; one 重新加载 with the
// demo's answers brings the record.
TEST_P(RecordAnswerTest, ABadFirstAnswerShowsTheFailureViewUntilOneReloadBringsTheRecord)
{
    const auto &[screen, build, bad] = GetParam();
    if (fieldOf(bad) != Field::None && reviewOf(kAsksNoRecord, screen))
        GTEST_SKIP() << "asks no record: " << reviewOf(kAsksNoRecord, screen)->toStdString();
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
    expectReviewedToAskNone(screen, asked, h.http);
    const std::string name = screen.name.toStdString() + " asking " + asked.join(u',').toStdString();
    if (asked.isEmpty() || !madeBadly(bad, asked, name))
        return;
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
    if (reviewOf(kAsksNoRecord, screen))
        GTEST_SKIP() << "asks no record: " << reviewOf(kAsksNoRecord, screen)->toStdString();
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
    const QStringList asked = recordCodesAsked(h.http);
    expectReviewedToAskNone(screen, asked, h.http);
    if (asked.isEmpty())
        return;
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
    const QStringList askedAgain = recordCodesAsked(h.http);
    const QString *once = reviewOf(kAsksItsRecordOnce, screen);
    if (askedAgain.isEmpty()) {
        EXPECT_NE(once, nullptr) << name << " asks its record once, and no review says why (kAsksItsRecordOnce)";
        return;
    }
    EXPECT_EQ(once, nullptr) << name << " is reviewed to ask its record once (" << once->toStdString()
                             << "), but asks it again: " << askedAgain.join(u',').toStdString();
    if (!madeBadly(bad, askedAgain, name))
        return;
    EXPECT_TRUE(InSight::failureViews(&h.window).isEmpty()) << name << " hides the record it showed";
    EXPECT_EQ(textsInSight(&h.window), shown) << name << " no longer shows what it showed";
    EXPECT_EQ(InSight::holding(textsInSight(&h.window), kOtherMarker), QStringList())
        << name << " shows another record than the one asked";
    EXPECT_FALSE(h.toasts().isEmpty()) << name << " does not say its record did not come again";
}

// Every record the table of codes names, the person's and anyone's, says
// what its answer carries, and the reviews name screens there are.
TEST(RecordReviewTest, EveryRecordSaysWhatItCarriesAndEveryReviewNamesAScreen)
{
    QSet<QString> records;
    for (const ServiceCodes::Entry &entry : ServiceCodes::all()) {
        if (entry.answer.kind == ServiceCodes::Answers::Record)
            records << QString::fromUtf16(entry.funcode);
    }
    EXPECT_EQ(QSet<QString>(kRecordFields.keyBegin(), kRecordFields.keyEnd()), records)
        << "kRecordFields names the records of the table of codes";
    for (auto it = kRecordFields.cbegin(); it != kRecordFields.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_FALSE(it->id.isEmpty()) << "nothing makes it the record asked";
        EXPECT_EQ(it->without != nullptr, it->state.isEmpty() || it->amount.isEmpty())
            << "a record says why it has no state or amount, and only then";
    }
    QSet<QString> entries;
    for (const ReachableScreen &screen : ReachableScreen::all())
        entries << screen.name << screen.className();
    for (const QHash<QString, QString> *reviewed : {&kAsksNoRecord, &kAsksItsRecordOnce}) {
        for (auto it = reviewed->cbegin(); it != reviewed->cend(); ++it) {
            EXPECT_TRUE(entries.contains(it.key())) << it.key().toStdString() << " is no screen a person reaches";
            EXPECT_FALSE(it.value().trimmed().isEmpty()) << it.key().toStdString();
        }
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
// A record's state, amount and id in turn missing, empty and a word.
INSTANTIATE_TEST_SUITE_P(StateMissing, RecordAnswerTest, everyScreenAnswered(BadAnswer::StateMissing),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(StateEmpty, RecordAnswerTest, everyScreenAnswered(BadAnswer::StateEmpty),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(StateWord, RecordAnswerTest, everyScreenAnswered(BadAnswer::StateWord),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AmountMissing, RecordAnswerTest, everyScreenAnswered(BadAnswer::AmountMissing),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AmountEmpty, RecordAnswerTest, everyScreenAnswered(BadAnswer::AmountEmpty),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AmountWord, RecordAnswerTest, everyScreenAnswered(BadAnswer::AmountWord),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(IdMissing, RecordAnswerTest, everyScreenAnswered(BadAnswer::IdMissing),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(IdEmpty, RecordAnswerTest, everyScreenAnswered(BadAnswer::IdEmpty),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(IdWord, RecordAnswerTest, everyScreenAnswered(BadAnswer::IdWord),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(EmptyObject, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::EmptyObject),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(EmptyList, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::EmptyList),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(NoData, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::NoData),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AnotherId, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::AnotherId),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(StateMissing, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::StateMissing),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(StateEmpty, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::StateEmpty),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(StateWord, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::StateWord),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AmountMissing, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::AmountMissing),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AmountEmpty, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::AmountEmpty),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(AmountWord, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::AmountWord),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(IdMissing, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::IdMissing),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(IdEmpty, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::IdEmpty),
                         EveryScreenFixture<RecordCase>::caseName);
INSTANTIATE_TEST_SUITE_P(IdWord, RecordAskedAgainTest, everyScreenAnswered(BadAnswer::IdWord),
                         EveryScreenFixture<RecordCase>::caseName);

} // namespace
} // namespace EveryRecordScreen
