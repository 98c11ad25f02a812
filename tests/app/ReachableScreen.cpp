/*
 * Builds the list of screens that the screen tests open. Each ReachableScreen pairs a name with a
 * factory that makes a new ViewController. all() registers every screen, then collects the entries
 * whose openers hand them data, preparing them with the demo service's fixture answers. It lists
 * every other registered class bare under its own name, adds the tab screens, and appends the
 * prepared entries and the extra bare-capable variants. The helpers read demo answers by funcode
 * through DemoService. When data is absent they record a non-fatal gtest failure and return a
 * default value, so one empty fixture does not stop the whole list. All lookups and all
 * ChosenHospital changes run inside the factories, at the moment a screen is made, so a screen
 * sees the hospital and department chosen just before it.
 */
#include "app/ReachableScreen.h"

#include "app/DemoService.h"

#include "accounts/AddCardViewController.h"
#include "accounts/PatientInfoViewController.h"
#include "accounts/SetPwdViewController.h"
#include "accounts/models/AddCard.h"
#include "accounts/models/UserInfo.h"
#include "app/AppMain.h"
#include "common/PayAddress.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "health/AddSlowAndPastViewController.h"
#include "health/ChangeHealthBasicInfoViewController.h"
#include "health/HealthHistoryViewController.h"
#include "health/MyHealthViewController.h"
#include "health/PrescribeDetailViewController.h"
#include "health/SingleHistoryViewController.h"
#include "health/TreatmentDetailViewController.h"
#include "health/models/HealthOverview.h"
#include "health/models/HealthTimeline.h"
#include "health/models/HistoryEntryForm.h"
#include "health/models/HistoryEntryList.h"
#include "health/models/PrescriptionList.h"
#include "health/models/VisitRecords.h"
#include "hospitals/BulletinDetailViewController.h"
#include "hospitals/FloorPlanResources.h"
#include "hospitals/HomeViewController.h"
#include "hospitals/HospitalGuideViewController.h"
#include "hospitals/MeBarViewController.h"
#include "hospitals/PharmacyServiceViewController.h"
#include "hospitals/RegionHomeViewController.h"
#include "hospitals/TileOpener.h"
#include "hospitals/models/FunctionTileTable.h"
#include "hospitals/models/HospitalChoice.h"
#include "hospitals/models/HospitalFunction.h"
#include "messages/FollowCenterDetailViewController.h"
#include "messages/MedicationReminderDetailViewController.h"
#include "messages/MyMessageViewController.h"
#include "messages/models/DrugReminderList.h"
#include "messages/models/MedicationReminderRules.h"
#include "messages/models/MessageCategoryRules.h"
#include "messages/models/StoredMessage.h"
#include "models/HospitalParameters.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/HospitalizationExpensesDetailViewController.h"
#include "payments/HospitalizationExpensesViewController.h"
#include "payments/HospitalizationRemindersViewController.h"
#include "payments/InterDiagnosisPaymentDetailViewController.h"
#include "payments/InterDiagnosisPaymentListViewController.h"
#include "payments/PayDiagnosisViewController.h"
#include "payments/QRcodeViewController.h"
#include "payments/SettleDetailViewController.h"
#include "payments/SettlementListViewController.h"
#include "payments/models/ChargeList.h"
#include "payments/models/ExpenseSheetPage.h"
#include "payments/models/InpatientSheets.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/models/VisitList.h"
#include "platform/foundation/Clock.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/ScreenRegistry.h"
#include "registration/AreaChooseDoctorViewController.h"
#include "registration/CertificateViewController.h"
#include "registration/ChooseRegistrationNumViewController.h"
#include "registration/ChooseRegistrationTimeViewController.h"
#include "registration/DoctorViewController.h"
#include "registration/InfoViewController.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/ProfessionalDoctorsViewController.h"
#include "registration/RegistrationNoteViewController.h"
#include "registration/SearchDocViewController.h"
#include "registration/models/AreaDoctorFinding.h"
#include "registration/models/AreaDoctorList.h"
#include "registration/models/AreaDoctorPage.h"
#include "registration/models/ConsulationRegistModel.h"
#include "registration/models/DepartmentChoice.h"
#include "registration/models/DoctorInfoRules.h"
#include "registration/models/ExpertDoctorList.h"
#include "registration/models/FavouriteDoctorList.h"
#include "registration/models/RegistrationModel.h"
#include "registration/models/RegistrationNote.h"
#include "registration/models/RegistrationRecordRow.h"
#include "registration/models/RegistrationSubmission.h"
#include "registration/models/SchJsonModel.h"
#include "registration/models/ScheduleRules.h"
#include "registration/models/SlotList.h"
#include "registration/models/SubmittedRegistration.h"
#include "reports/InspectionReportsViewController.h"
#include "reports/PhysicalExaminationChooseDateViewController.h"
#include "reports/PhysicalExaminationDetailViewController.h"
#include "reports/PhysicalExaminationInfoViewController.h"
#include "reports/PhysicalExaminationOrdersDetailViewController.h"
#include "reports/PhysicalExaminationReportDetailViewController.h"
#include "reports/TestReportsViewController.h"
#include "reports/models/CheckupOrderList.h"
#include "reports/models/CheckupPackageDetail.h"
#include "reports/models/CheckupReportList.h"
#include "reports/models/ReportList.h"
#include "sandbox-service/FixtureStore.h"

#include <QJsonArray>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Makes a bare entry named by the Qt meta-object's class name whose factory only constructs T. For
// example, pushed<HomeViewController>() is named "HomeViewController" and sets nothing on the
// screen.
template <typename T>
ReachableScreen pushed()
{
    // T must carry a staticMetaObject (a QObject type with Q_OBJECT), or this does not compile;
    // the class name is read as Latin-1.
    return {QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; }};
}

// A screen its opener pushes after setting what it shows, opened that way.
template <typename T>
ReachableScreen pushedAs(const QString &as, std::function<void(T *)> prepare)
{
    // The entry's name joins the class name and the variant with '_', as in
    // "DoctorViewController_ForADoctor". prepare is copied into the factory and runs on each call,
    // after construction, so its fixture reads happen when the test opens the screen and not when
    // the list is built.
    return {QString::fromLatin1(T::staticMetaObject.className()) + u'_' + as, [prepare] {
                auto *screen = new T;
                prepare(screen);
                return screen;
            }};
}

// A screen opened by name with what its opener gives it, worked out as it opens.
ReachableScreen opened(const QString &name, const QString &as, std::function<QVariantMap()> properties,
                       const QString &title = QString())
{
    // properties() is called on every creation, so a map that books an order or chooses a hospital
    // does that again each time the screen is opened. The registry may return null for an unknown
    // name, and the title is applied only to a non-null screen. Because the default title is a
    // null QString, only a caller who passes a title changes it.
    return {name + u'_' + as, [name, properties, title] {
                ViewController *screen = ScreenRegistry::shared().create(name, properties());
                if (screen && !title.isNull())
                    screen->setTitle(title);
                return screen;
            }};
}

// Wraps a fixed property map in a functor that returns a copy, so both overloads build the same
// kind of entry.
ReachableScreen opened(const QString &name, const QString &as, const QVariantMap &properties,
                       const QString &title = QString())
{
    return opened(
        name, as, [properties] { return properties; }, title);
}

// The data of the demo's answer to funcode for these arguments.
QJsonValue demoData(const QString &funcode, const QJsonObject &args = {})
{
    // Looks up the fixture at the current clock time. If the lookup is not Found, EXPECT_EQ
    // records a non-fatal failure naming the funcode and execution goes on. The answer then stays
    // empty, and value("data") yields an undefined QJsonValue, which the callers' from()/value_or
    // paths turn into default models.
    QJsonObject answer;
    EXPECT_EQ(DemoService::fixtures().answer(funcode, args, Clock::nowMSecs(), &answer), FixtureStore::Lookup::Found)
        << funcode.toStdString();
    return answer.value(QStringLiteral("data"));
}

// The same from the demo person's own answers (a record, a row of their
// list), as the list or menu that hands it on got it.
QJsonValue personsData(const QString &funcode, const QJsonObject &args = {})
{
    // Passes the plain demo answer through DemoService::handedOver, so screens get data in the
    // form a list row or menu gives it, not the raw service reply.
    return DemoService::handedOver(demoData(funcode, args));
}

// A tile of the region's home, as the tile table opens it for the person
// and the chosen hospital, whose parameters those given change.
ReachableScreen regionTile(const QString &className, const QString &as, const QString &code,
                           const QHash<QString, QString> &parameters = {})
{
    // At creation this reads the region's tile list (funcode 300106 with an empty hosId and mode
    // "1") and finds the tile whose functionCode equals code. If no tile matches, it records a
    // failure and returns null rather than opening some other screen.
    return {className + u'_' + as, [className, code, parameters] {
                const QList<SingleHospitalFunc> tiles =
                    HospitalFunction::from(
                        demoData(QStringLiteral("300106"),
                                 {{QStringLiteral("hosId"), QString()}, {QStringLiteral("mode"), QStringLiteral("1")}}))
                        .value_or(HospitalFunction())
                        .list;
                const auto tile = std::find_if(tiles.cbegin(), tiles.cend(),
                                               [code](const SingleHospitalFunc &t) { return t.functionCode == code; });
                if (tile == tiles.cend()) {
                    ADD_FAILURE() << "the region's home has no tile " << code.toStdString();
                    // The cast gives the lambda a single return type, ViewController *, matching
                    // the TileOpener::create return below.
                    return static_cast<ViewController *>(nullptr);
                }
                // Starts from the tap TileOpener currently uses, then overlays the given
                // parameters. QHash::insert replaces an existing key, so a given pair such as
                // CLINIC_MODE "2" overrides the chosen hospital's own value.
                FunctionTileTable::Tap tap = TileOpener::currentTap();
                for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
                    tap.parameters.insert(it.key(), it.value());
                // Dispatches through the region home's table with the merged parameters, so the
                // screen chosen is the one the real tap would choose, given the screens that
                // exist.
                const FunctionTileTable::Action action =
                    FunctionTileTable(FunctionTileTable::Screen::RegionHome, tap.parameters)
                        .dispatch(*tile, tap, TileOpener::screenExists);
                // A mismatch is a non-fatal failure only, and the action's screen is still
                // created, so the test goes on with whatever the table picked.
                EXPECT_EQ(action.className, className) << "the tile " << code.toStdString() << " opens another screen";
                return TileOpener::create(action);
            }};
}

// The health overview of person 880001, read through handedOver. An unparsable answer gives a
// default HealthOverview, whose lists the callers check before use.
HealthOverview demoOverview()
{
    return HealthOverview::from(
               personsData(QStringLiteral("101520"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
        .value_or(HealthOverview());
}

// The department the registration screens choose before they open a doctor or a list.
void chooseDemoDepartment()
{
    // Sets the department in ChosenHospital's global state, which the registration screens and
    // helpers such as demoBooking read back. Callers run it before reading a schedule or creating
    // a screen that depends on the department.
    ChosenHospital::chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
}

// The first expert of the demo's department, as its doctor list hands it on.
DocInfoModel demoExpert()
{
    // Reads the expert list of department 10011 as a plain demo answer, without handedOver,
    // because the doctor list takes it straight from the service.
    const QList<DocInfoModel> experts =
        ExpertDoctorList::from(
            demoData(QStringLiteral("100503"), {{QStringLiteral("deptId"), QStringLiteral("10011")}}))
            .value_or(ExpertDoctorList())
            .docList;
    // An empty list is a non-fatal failure, and a default DocInfoModel is returned so the screen
    // still opens.
    if (experts.isEmpty()) {
        ADD_FAILURE() << "the demo's department has no expert";
        return {};
    }
    return experts.first();
}

// The newest visit of the demo's timeline: the health tab's first row.
TimelineVisit demoVisit()
{
    // The timeline of person 880001. Its days() are newest first, as the health tab lists them, so
    // the first day's first visit is the tab's first row.
    const HealthTimeline timeline =
        HealthTimeline::from(
            personsData(QStringLiteral("101513"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
            .value_or(HealthTimeline());
    // Only the days are checked for emptiness here; the first day is taken to hold at least one
    // visit.
    if (timeline.days().isEmpty()) {
        ADD_FAILURE() << "the demo's timeline has no visit";
        return {};
    }
    return timeline.days().first().visits.first();
}

// The demo doctor's first schedule open to booking, as the doctor screen lists it.
SingleSch demoSchedule()
{
    // Maps doctor D100111's schedules with the generic JSON mapper and scans them in order. It
    // returns the first one whose state ScheduleRules shows as an Open button, skipping full or
    // closed schedules the doctor screen would not let the person tap.
    const SchJsonModel schedules =
        JsonModelMapper::fromJson<SchJsonModel>(
            demoData(QStringLiteral("10070201"), {{QStringLiteral("docId"), QStringLiteral("D100111")}}))
            .value_or(SchJsonModel());
    for (const SingleSch &sch : schedules.dataList)
        if (ScheduleRules::buttonLook(sch.schState) == ScheduleRules::ButtonLook::Open)
            return sch;
    // No open schedule is a non-fatal failure; the default SingleSch then goes on into setSch.
    ADD_FAILURE() << "the demo doctor has no schedule open to booking";
    return {};
}

// The first number of the schedule, as the number grid and the time list offer it.
ScheduleSlot demoSlot(const SingleSch &sch)
{
    // Asks for the schedule's numbers with the args SlotList builds for that schedule. byNumber()
    // orders them as the number grid shows them, and the first entry is the number a person
    // tapping the first cell would get.
    const QList<ScheduleSlot> offered =
        SlotList::from(
            demoData(QStringLiteral("100708"), SlotList::requestArgs(sch, QStringLiteral("1001"), QString())))
            .value_or(SlotList())
            .byNumber();
    if (offered.isEmpty()) {
        ADD_FAILURE() << "the demo's schedule offers no number";
        return {};
    }
    return offered.first();
}

// A step the doctor screen opens for a schedule's button: the schedule and
// the registration type, the department chosen before.
template <typename T>
ReachableScreen forDemoSchedule(const QString &as, std::function<void(T *, const SingleSch &)> more = {})
{
    // Order matters: the department is chosen before demoSchedule and before the screen reads
    // ChosenHospital. setGhRegType(1) runs before more, so a caller's more can override it, as
    // ForADaySchedule does when it sets type 2.
    return pushedAs<T>(as, [more](T *screen) {
        chooseDemoDepartment();
        const SingleSch sch = demoSchedule();
        screen->setSch(sch);
        screen->setGhRegType(1);
        if (more)
            more(screen, sch);
    });
}

// The first visit of the outpatient list, as its row hands it on.
VisitRecord demoOutpatientVisit()
{
    // Reads the outpatient visit list for the demo card through handedOver and checks both the
    // first date and that date's visit list before use.
    const VisitList visits =
        VisitList::from(
            personsData(QStringLiteral("102106"), {{QStringLiteral("idCard"), QStringLiteral("110101199003071234")}}))
            .value_or(VisitList());
    if (visits.dateList.isEmpty() || visits.dateList.first().resList.isEmpty()) {
        ADD_FAILURE() << "the demo's outpatient list has no visit";
        return {};
    }
    // OutpatientChargeRules turns the date group and the row into the VisitRecord that the row's
    // tap hands to the charge list.
    return OutpatientChargeRules::visitRecord(visits.dateList.first(), visits.dateList.first().resList.first());
}

// The visit's first charge under a segment (0 unpaid, 1 paid), as the charge list hands it on.
ChargeRecord demoCharge(int segment)
{
    // The segment maps to the service's payState in reverse: segment 0 (unpaid) asks with payState
    // "1", and segment 1 (paid) with "0". For example, demoCharge(1) reads the payState "0" list
    // and builds its record with segment 1.
    const ChargeList charges =
        ChargeList::from(
            personsData(QStringLiteral("102101"),
                        {{QStringLiteral("source"), QStringLiteral("1")},
                         {QStringLiteral("payState"), segment == 0 ? QStringLiteral("1") : QStringLiteral("0")}}))
            .value_or(ChargeList());
    // Both the first cost group and its department list must be non-empty, since the record is
    // built from the first row of the first group.
    if (charges.medicalCostList.isEmpty() || charges.medicalCostList.first().difDeptList.isEmpty()) {
        ADD_FAILURE() << "the demo's visit has no charge under segment " << segment;
        return {};
    }
    // The charge record pairs the row with the first outpatient visit read afresh, as the charge
    // list opened from that visit would hold it.
    return OutpatientChargeRules::chargeRecord(demoOutpatientVisit(),
                                               charges.medicalCostList.first().difDeptList.first(), segment);
}

// The demo person's registration records, as the records list reads them.
QList<SingleRegistration> demoRecords()
{
    // All registration records of person 880001, in the service's order. The result is used only
    // through demoRecord's search by orderId.
    return JsonModelMapper::fromJson<RegistrationModel>(
               personsData(QStringLiteral("100901"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
        .value_or(RegistrationModel())
        .list;
}

// Linear search by orderId. An unknown id is a non-fatal failure and gives a default record, so
// each order fixture named in addOrders must exist in the demo records.
SingleRegistration demoRecord(const QString &orderId)
{
    for (const SingleRegistration &record : demoRecords())
        if (record.orderId == orderId)
            return record;
    ADD_FAILURE() << "the demo has no record " << orderId.toStdString();
    return {};
}

// The confirm screen's view of the chosen hospital when an order opens.
RegistrationSubmission::Context demoBookingContext()
{
    // Takes the current hospital's parameters and ChosenHospital's id and name at call time, so it
    // reflects whichever hospital was chosen last. In the record entries that is the record's own
    // hospital.
    RegistrationSubmission::Context context;
    context.parameters = HospitalParameters(KQConfigure::parameters());
    context.hosId = ChosenHospital::hosId();
    context.hosName = ChosenHospital::hosName();
    return context;
}

// The demo's booking of its doctor's first open schedule, as the confirm
// screen submits it for the demo person: the order it answers is the demo's.
SubmittedRegistration demoBooking()
{
    // The department is chosen first, so the schedule lookup and context.deptName both see
    // department 10011. The person's user info then supplies the name, ID and cards for the
    // submission.
    chooseDemoDepartment();
    const SingleSch sch = demoSchedule();
    RegistrationSubmission::Context context = demoBookingContext();
    context.deptName = ChosenHospital::deptName();
    context.psnId = QStringLiteral("880001");
    const UserInfo user =
        UserInfo::fromJson(personsData(QStringLiteral("100203"), {{QStringLiteral("psnId"), context.psnId}}));
    context.realName = user.name;
    QList<RegistrationSubmission::Card> cards;
    // Each of the user's cards becomes a submission card with its type, display name, number and
    // default flag, in the user's order.
    for (const SingleCard &card : user.cardList)
        cards.append({card.cardType, card.getCardTypeName(), card.cardNumber, card.isDefault()});
    // The args start with the schedule id; writeArgs adds the rest of what the confirm screen
    // would send for registration type 1. The fee comes from scheduleFee, or is empty when the
    // schedule has none.
    QJsonObject args{{QStringLiteral("schId"), sch.schId}};
    RegistrationSubmission::writeArgs(context, args, sch, 1,
                                      RegistrationSubmission::person(user.name, user.idCard, user.mobile, cards), 0,
                                      std::nullopt, RegistrationSubmission::scheduleFee(sch).value_or(QString()));
    // Each call books anew on the demo service, so every creation of the ForABooking screen places
    // another booking. A failed parse gives a default SubmittedRegistration.
    return SubmittedRegistration::from(DemoService::book(args)).value_or(SubmittedRegistration());
}

// The first day of an inpatient sheet, as the expense list shows it.
ExpenseDay demoExpenseDay(const QString &costType)
{
    // The first page of one inpatient sheet type for person 880001. An empty lastDate asks from
    // the newest, so the first month's first day is the list's top row.
    const ExpenseSheetPage page =
        ExpenseSheetPage::from(
            personsData(QStringLiteral("102201"), {{QStringLiteral("psnId"), QStringLiteral("880001")},
                                                   {QStringLiteral("costType"), costType},
                                                   {QStringLiteral("currentPage"), QStringLiteral("1")},
                                                   {QStringLiteral("lastDate"), QString()}}))
            .value_or(ExpenseSheetPage());
    if (page.monthList.isEmpty() || page.monthList.first().dayList.isEmpty()) {
        ADD_FAILURE() << "the demo's sheet " << costType.toStdString() << " has no day";
        return {};
    }
    return page.monthList.first().dayList.first();
}

// The first report of a kind the demo lists (101003 lab, 101001 inspection).
ReportListRow demoReport(const QString &funcode)
{
    // Both report kinds share this path, and only the funcode decides which list is read. No args
    // are passed, so the fixture's default answer for that funcode is used.
    const QList<ReportListRow> reports = ReportList::from(personsData(funcode)).value_or(ReportList()).list;
    if (reports.isEmpty()) {
        ADD_FAILURE() << "the demo lists no report of " << funcode.toStdString();
        return {};
    }
    return reports.first();
}

// The area department the area screens choose, and its first doctor there.
void chooseDemoAreaDepartment()
{
    // Area screens use department 1001, separate from the registration screens' 10011. Each area
    // factory calls this before reading the department back.
    ChosenHospital::chooseDepartment(QStringLiteral("1001"), QStringLiteral("呼吸内科"));
}

DoctorModel demoAreaDoctor()
{
    // The area doctor list of department 1001 on page 1, asked with the args AreaDoctorFinding
    // builds for an empty search.
    const QList<DoctorModel> doctors =
        AreaDoctorPage::from(
            demoData(QStringLiteral("100511"), AreaDoctorFinding::doctorListArgs({}, 1, QStringLiteral("1001"))))
            .value_or(AreaDoctorPage())
            .docList;
    if (doctors.isEmpty()) {
        ADD_FAILURE() << "the demo's area department has no doctor";
        return {};
    }
    return doctors.first();
}

// The demo's feedback reply, read as the reply list hands on its row.
StoredMessage demoReply()
{
    // Walks person 880001's pushes in order and uses only those with messageType 2. The first such
    // push becomes the reply; others are skipped.
    for (const QJsonObject &push : DemoService::pushes(QStringLiteral("880001"))) {
        if (push.value(QStringLiteral("messageType")).toInt() != 2)
            continue;
        const QJsonObject data = DemoService::handedOver(push.value(QStringLiteral("data"))).toObject();
        StoredMessage reply;
        // The reply is marked read "1", as it is once its row has been opened. The date comes from
        // the push's own time, while the texts come from the handed-over data.
        reply.read = QStringLiteral("1");
        reply.date = ServiceValue::text(push.value(QStringLiteral("time")));
        reply.notificationBody = ServiceValue::text(data.value(QStringLiteral("content")));
        reply.operateTime = ServiceValue::text(data.value(QStringLiteral("operateTime")));
        reply.userContent = ServiceValue::text(data.value(QStringLiteral("userContent")));
        return reply;
    }
    ADD_FAILURE() << "the demo pushes no feedback reply";
    return {};
}

// The health file's histories, each opened by the overview's row of its title.
void addHistories(std::vector<ReachableScreen> &out)
{
    // Each history entry sets its title, and the tag is 2 only for the past-illness title; allergy
    // and chronic use 1. The tag is chosen by comparing titles, so these titles must stay
    // distinct.
    const QList<std::pair<QString, QString>> histories = {{QStringLiteral("Allergy"), HealthOverview::allergyTitle()},
                                                          {QStringLiteral("Past"), HealthOverview::pastTitle()},
                                                          {QStringLiteral("Chronic"), HealthOverview::chronicTitle()}};
    for (const auto &[kind, title] : histories) {
        out.push_back(pushedAs<HealthHistoryViewController>(kind, [title](HealthHistoryViewController *history) {
            history->setTitle(title);
            history->setHealthTag(title == HealthOverview::pastTitle() ? 2 : 1);
        }));
    }
    // The drug history is built by a factory with the overview's recent drugs. release() hands
    // ownership of the new screen to the caller, as the other factories do with new.
    out.push_back({QStringLiteral("HealthHistoryViewController_Drug"), [] {
                       return HealthHistoryViewController::forRecentDrugs(HealthOverview::drugTitle(),
                                                                          demoOverview().recentDrugs())
                           .release();
                   }});
    // The entry editor: each kind added from its list, the patient's own
    // entry changed, and a chronic disease described further from its own entries.
    const QList<std::pair<QString, HistoryEditor::FromTag>> kinds = {
        {QStringLiteral("ToAddAnAllergy"), HistoryEditor::FromTag::Allergy},
        {QStringLiteral("ToAddAPastIllness"), HistoryEditor::FromTag::Past},
        {QStringLiteral("ToAddAChronicDisease"), HistoryEditor::FromTag::Chronic}};
    // One editor per kind in Add mode, each titled as HistoryEntryForm titles that kind and mode,
    // with no entry to edit.
    for (const auto &[as, kind] : kinds) {
        out.push_back(pushedAs<AddSlowAndPastViewController>(as, [kind](AddSlowAndPastViewController *editor) {
            editor->setFromTag(kind);
            editor->setEditTag(HistoryEditor::EditTag::Add);
            editor->setTitle(HistoryEntryForm::title(kind, HistoryEditor::EditTag::Add));
        }));
    }
    // The allergy entries are read when the screen opens. When the list is empty, the editor opens
    // in Edit mode without an entry, and otherwise the last entry is the one changed.
    out.push_back(pushedAs<AddSlowAndPastViewController>(
        QStringLiteral("ToChangeAnAllergy"), [](AddSlowAndPastViewController *editor) {
            const QList<HistoryEntry> entries =
                HistoryEntryList::from(
                    personsData(QStringLiteral("101501"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
                    .value_or(HistoryEntryList())
                    .entries;
            editor->setFromTag(HistoryEditor::FromTag::Allergy);
            editor->setEditTag(HistoryEditor::EditTag::Edit);
            editor->setTitle(HistoryEntryForm::title(HistoryEditor::FromTag::Allergy, HistoryEditor::EditTag::Edit));
            if (!entries.isEmpty())
                editor->setHistoryDic(entries.last());
        }));
    // A past illness and a chronic disease changed as their history's swipe 编辑 opens the editor.
    for (const auto &[as, fromTag, listCode] :
         {std::tuple{QStringLiteral("ToChangeAPastIllness"), HistoryEditor::FromTag::Past, QStringLiteral("101505")},
          std::tuple{QStringLiteral("ToChangeAChronicDisease"), HistoryEditor::FromTag::Chronic,
                     QStringLiteral("101509")}}) {
        // The structured bindings are copied into named lambda captures, because the lambda needs
        // its own copies of the tag and the list funcode for later calls.
        out.push_back(pushedAs<AddSlowAndPastViewController>(
            as, [fromTag = fromTag, listCode = listCode](AddSlowAndPastViewController *editor) {
                // Same as the allergy case, but from the list funcode of each kind, with the last
                // entry edited when one exists.
                const QList<HistoryEntry> entries =
                    HistoryEntryList::from(personsData(listCode, {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
                        .value_or(HistoryEntryList())
                        .entries;
                editor->setFromTag(fromTag);
                editor->setEditTag(HistoryEditor::EditTag::Edit);
                editor->setTitle(HistoryEntryForm::title(fromTag, HistoryEditor::EditTag::Edit));
                if (!entries.isEmpty())
                    editor->setHistoryDic(entries.last());
            }));
    }
    // AddToDisease mode names the chronic disease directly, so the editor adds to that disease's
    // own entries rather than to a list.
    out.push_back(pushedAs<AddSlowAndPastViewController>(
        QStringLiteral("ToDescribeADisease"), [](AddSlowAndPastViewController *editor) {
            editor->setFromTag(HistoryEditor::FromTag::Chronic);
            editor->setEditTag(HistoryEditor::EditTag::AddToDisease);
            editor->setSlowName(QStringLiteral("高血压"));
            editor->setTitle(
                HistoryEntryForm::title(HistoryEditor::FromTag::Chronic, HistoryEditor::EditTag::AddToDisease));
        }));
    // Basic info comes from the overview read at creation time.
    out.push_back(pushedAs<ChangeHealthBasicInfoViewController>(
        QStringLiteral("FromTheOverview"),
        [](ChangeHealthBasicInfoViewController *editor) { editor->setInfoDic(demoOverview().basicInfo()); }));
}

// A chronic disease of the overview, a visit of the timeline and a prescription of that visit.
void addHealthRecords(std::vector<ReachableScreen> &out)
{
    // ASSERT_FALSE inside this void lambda returns from the lambda on failure, so the screen is
    // still returned, just without a disease name.
    out.push_back(
        pushedAs<SingleHistoryViewController>(QStringLiteral("ForADisease"), [](SingleHistoryViewController *single) {
            const QStringList diseases = demoOverview().chronicNames();
            ASSERT_FALSE(diseases.isEmpty()) << "the demo's overview has no chronic disease";
            single->setSlowName(diseases.first());
        }));
    // The visit and the person's user info are both read at creation time; the user info is the
    // same 100203 answer demoBooking uses.
    out.push_back(
        pushedAs<TreatmentDetailViewController>(QStringLiteral("ForAVisit"), [](TreatmentDetailViewController *detail) {
            detail->setBasicDic(demoVisit());
            detail->setUserInfo(UserInfo::fromJson(
                personsData(QStringLiteral("100203"), {{QStringLiteral("psnId"), QStringLiteral("880001")}})));
        }));
    // All prescriptions of the person are converted to visit entries, then filtered by the visit's
    // actNumber. The first match's number and actNumber identify the prescription to show.
    out.push_back(pushedAs<PrescribeDetailViewController>(
        QStringLiteral("ForAPrescription"), [](PrescribeDetailViewController *detail) {
            const TimelineVisit visit = demoVisit();
            QList<VisitRecords::Entry> all;
            for (const PrescriptionListRow &row :
                 PrescriptionList::from(
                     personsData(QStringLiteral("101514"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
                     .value_or(PrescriptionList())
                     .list)
                all << VisitRecords::prescription(row);
            const QList<VisitRecords::Entry> prescriptions = VisitRecords::forVisit(all, visit.actNumber);
            ASSERT_FALSE(prescriptions.isEmpty()) << "the demo's visit has no prescription";
            detail->setPrescNo(prescriptions.first().number);
            detail->setActNumber(prescriptions.first().actNumber);
            detail->setBasicDic(visit);
        }));
}

void addAccountForms(std::vector<ReachableScreen> &out)
{
    // The add-card screen is opened by registry name, with the FromTag enum wrapped in a QVariant,
    // so the screen's property setter must accept that enum type.
    out.push_back(opened(QStringLiteral("AddCardViewController"), QStringLiteral("ToAddOnTheService"),
                         {{QStringLiteral("fromTag"), QVariant::fromValue(AddCard::FromTag::AddOnService)}},
                         QStringLiteral("选择绑定账号")));
    // ReturnToDelegate is the form's own opener case, where the card goes back to the screen that
    // pushed it.
    out.push_back(pushedAs<AddCardViewController>(QStringLiteral("ForAPatientsForm"), [](AddCardViewController *add) {
        add->setFromTag(AddCard::FromTag::ReturnToDelegate);
    }));
    out.push_back(pushedAs<PatientInfoViewController>(QStringLiteral("ToAdd"), [](PatientInfoViewController *form) {
        form->setFromTag(PatientInfoViewController::FromTag::Add);
        form->setTitle(QStringLiteral("添加就诊人"));
    }));
    out.push_back(pushedAs<PatientInfoViewController>(QStringLiteral("ToChange"), [](PatientInfoViewController *form) {
        // The change form uses the first related patient of the 100216 answer, passed as a variant
        // map.
        const QJsonArray patients =
            personsData(QStringLiteral("100216"), {{QStringLiteral("psnId"), QStringLiteral("880001")}})
                .toObject()
                .value(QStringLiteral("relevantPatienList"))
                .toArray();
        form->setFromTag(PatientInfoViewController::FromTag::Edit);
        form->setDicRelation(patients.first().toObject().toVariantMap());
        form->setTitle(QStringLiteral("就诊人信息"));
    }));
    // The sign-up step gets the args of the previous step under the key "args", nested as that
    // step builds them.
    out.push_back(pushedAs<SetPwdViewController>(QStringLiteral("ToSignUp"), [](SetPwdViewController *step) {
        step->setFromTag(SetPwdViewController::FromTag::SignUp);
        step->setArgs({{QStringLiteral("args"), QJsonObject{{QStringLiteral("phone"), QStringLiteral("13800138000")},
                                                            {QStringLiteral("user"), QStringLiteral("13800138000")},
                                                            {QStringLiteral("userType"), QStringLiteral("1")},
                                                            {QStringLiteral("fromProduct"), QStringLiteral("1")}}}});
        step->setTitle(QStringLiteral("注册"));
    }));
    out.push_back(pushedAs<SetPwdViewController>(QStringLiteral("ToReset"), [](SetPwdViewController *step) {
        step->setFromTag(SetPwdViewController::FromTag::Reset);
        step->setUserName(QStringLiteral("13800138000"));
        step->setVerifyCode(QStringLiteral("123456"));
        step->setTitle(QStringLiteral("重置密码"));
    }));
    // Opened by name with the user and the code the previous step checked.
    out.push_back(opened(QStringLiteral("NewResetPswViewController"), QStringLiteral("AfterTheCode"),
                         {{QStringLiteral("userName"), QStringLiteral("13800138000")},
                          {QStringLiteral("verifyCode"), QStringLiteral("123456")}}));
}

// The pay desks, each of an order as its detail opens it, with the page the
// hospital's pay address gives.
// The first settlement of the demo person's unpaid list, and its hospital.
std::pair<ChargeRow, QString> demoSettlement()
{
    // The first row of the first group of the unpaid list (payState "1", page 1), with that
    // group's hospital name. An empty list is a non-fatal failure and gives a default pair.
    const ChargeList settlements =
        ChargeList::from(personsData(QStringLiteral("102101"), {{QStringLiteral("payState"), QStringLiteral("1")},
                                                                {QStringLiteral("currentPage"), QStringLiteral("1")}}))
            .value_or(ChargeList());
    if (settlements.medicalCostList.isEmpty() || settlements.medicalCostList.first().difDeptList.isEmpty()) {
        ADD_FAILURE() << "the demo has no settlement";
        return {};
    }
    return {settlements.medicalCostList.first().difDeptList.first(), settlements.medicalCostList.first().hosName};
}

void addPayDesks(std::vector<ReachableScreen> &out)
{
    // The pay page address is built from the pay base and the order id, encoded fully, as the
    // order detail passes it.
    out.push_back(
        pushedAs<ChinaBankWebViewController>(QStringLiteral("ForARegistration"), [](ChinaBankWebViewController *desk) {
            const QString order = QStringLiteral("GH202612150001");
            desk->setUrlStr(PayAddress::registration(PayAddress::base(), order).toString(QUrl::FullyEncoded));
            desk->setOrderId(order);
            desk->setHosId(QStringLiteral("1001"));
        }));
    // The unpaid charge record goes to the desk along with its own pay address from the charge's
    // platOrderId.
    out.push_back(
        pushedAs<ChinaBankWebViewController>(QStringLiteral("ForACharge"), [](ChinaBankWebViewController *desk) {
            const ChargeRecord charge = demoCharge(0);
            desk->setCostDic(charge);
            desk->setUrlStr(
                PayAddress::charge(PayAddress::base(), charge.charge.platOrderId).toString(QUrl::FullyEncoded));
        }));
    // The checkup desk is opened by registry name, with its address built when it opens.
    out.push_back(opened(QStringLiteral("ChinaBankWebViewController"), QStringLiteral("ForACheckup"), [] {
        const QString checkup = QStringLiteral("TJ202612120001");
        return QVariantMap{
            {QStringLiteral("urlStr"), PayAddress::checkup(PayAddress::base(), checkup).toString(QUrl::FullyEncoded)},
            {QStringLiteral("platCheckupId"), checkup},
            {QStringLiteral("hosId"), QStringLiteral("1001")}};
    }));
    // Both the total and the pay address come from the same settlement row, so they always match.
    out.push_back(
        pushedAs<PayDiagnosisViewController>(QStringLiteral("ForASettlement"), [](PayDiagnosisViewController *desk) {
            // As the settlement's detail opens it: the charge and the total its row showed.
            const ChargeRow settlement = demoSettlement().first;
            desk->setPlatOrderIdStr(settlement.platOrderId);
            desk->setTotalCostStr(settlement.totalCost);
            desk->setWebPayUrlString(
                PayAddress::charge(PayAddress::base(), settlement.platOrderId).toString(QUrl::FullyEncoded));
        }));
    // A charge of the visit's list, unpaid and paid.
    out.push_back(pushedAs<InterDiagnosisPaymentDetailViewController>(
        QStringLiteral("ForAnUnpaidCharge"),
        [](InterDiagnosisPaymentDetailViewController *detail) { detail->setCostDic(demoCharge(0)); }));
    // The paid variant differs only in segment 1, which demoCharge maps to the paid list.
    out.push_back(pushedAs<InterDiagnosisPaymentDetailViewController>(
        QStringLiteral("ForAPaidCharge"),
        [](InterDiagnosisPaymentDetailViewController *detail) { detail->setCostDic(demoCharge(1)); }));
    // The code to show at the hospital's machine, of a registration and of a charge.
    out.push_back(pushedAs<QRcodeViewController>(QStringLiteral("ForARegistration"), [](QRcodeViewController *qr) {
        qr->setTitle(QStringLiteral("挂号详情"));
        qr->setQrValue(ServiceValue::text(
            personsData(QStringLiteral("100903"), {{QStringLiteral("orderId"), QStringLiteral("GH202612120005")}})
                .toObject()
                .value(QStringLiteral("qrValue"))));
        qr->setStrPrint(QStringLiteral("请在医院自助机扫描二维码取号"));
    }));
    // The charge code screen has no print hint, unlike the registration variant.
    out.push_back(pushedAs<QRcodeViewController>(QStringLiteral("ForACharge"), [](QRcodeViewController *qr) {
        qr->setTitle(QStringLiteral("门诊缴费"));
        qr->setQrValue(ServiceValue::text(
            personsData(QStringLiteral("102102"), {{QStringLiteral("platOrderId"), QStringLiteral("S202612010004")}})
                .toObject()
                .value(QStringLiteral("qrValue"))));
    }));
}

void addRegistrationAndReports(std::vector<ReachableScreen> &out)
{
    // The doctor from the registration notice, and a doctor's schedule from the department's list.
    out.push_back(pushedAs<DoctorViewController>(QStringLiteral("ForADoctor"), [](DoctorViewController *doctor) {
        chooseDemoDepartment();
        doctor->setDocId(QStringLiteral("D100111"));
        doctor->setDeptId(QStringLiteral("10011"));
        doctor->setDocName(QStringLiteral("王建国"));
        doctor->setGhRegType(1);
    }));
    // Unlike ForADoctor, this variant names a category and a schedule id, as the department list
    // does when a schedule row is tapped.
    out.push_back(pushedAs<DoctorViewController>(QStringLiteral("ForASchedule"), [](DoctorViewController *doctor) {
        chooseDemoDepartment();
        doctor->setDocId(QStringLiteral("D100111"));
        doctor->setCategor(QStringLiteral("2"));
        doctor->setGhRegType(1);
        doctor->setDocName(QStringLiteral("王建国"));
        doctor->setSchId(QStringLiteral("SD100111"));
    }));
    // What a schedule's button opens, as the hospital's parameters lead: the
    // time list, the number grid or the confirm screen; the confirm screen
    // also with the number the list or grid gave.
    out.push_back(forDemoSchedule<ChooseRegistrationTimeViewController>(QStringLiteral("ForASchedule")));
    // The number grid gets the same schedule and type as the time list; which screen a real tap
    // opens depends on the hospital parameters.
    out.push_back(forDemoSchedule<ChooseRegistrationNumViewController>(QStringLiteral("ForASchedule")));
    // The confirm screen with only the schedule, for hospitals that skip the time and number
    // choice.
    out.push_back(forDemoSchedule<InfoViewController>(QStringLiteral("ForASchedule")));
    // demoSlot is called with the same schedule the screen was given, so the number belongs to
    // that schedule.
    out.push_back(forDemoSchedule<InfoViewController>(
        QStringLiteral("ForANumber"),
        [](InfoViewController *info, const SingleSch &sch) { info->setNumberDic(demoSlot(sch)); }));
    // A same-day registration, whose price the demo hospital checks (100727) before it books.
    out.push_back(forDemoSchedule<InfoViewController>(
        QStringLiteral("ForADaySchedule"), [](InfoViewController *info, const SingleSch &) { info->setGhRegType(2); }));
    // The certificate of a visit checked in, as the check-in list gives it.
    out.push_back(pushedAs<CertificateViewController>(
        QStringLiteral("ForACheckedInVisit"), [](CertificateViewController *certificate) {
            // Check-in records of person 880001. The first with reportFlag "0" is the one this
            // entry treats as checked in.
            const QList<SingleRegist> visits =
                JsonModelMapper::fromJson<ConsulationRegistModel>(
                    personsData(QStringLiteral("101301"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
                    .value_or(ConsulationRegistModel())
                    .list;
            const auto checkedIn = std::find_if(visits.cbegin(), visits.cend(),
                                                [](const SingleRegist &visit) { return visit.reportFlag == u"0"; });
            // A fatal assertion returns from the factory lambda, leaving the certificate screen
            // without a model.
            ASSERT_NE(checkedIn, visits.cend()) << "the demo has no visit checked in";
            certificate->setModel(*checkedIn);
        }));
    // The department is chosen inside the properties functor, so it is set before the registry
    // constructs the screen.
    out.push_back(opened(QStringLiteral("ChooseDoctorViewController"), QStringLiteral("ForAType"), [] {
        chooseDemoDepartment();
        return QVariantMap{{QStringLiteral("ghRegType"), 1}};
    }));
    // The report form of the hospital's home and of the region's.
    out.push_back(opened(QStringLiteral("NewInputViewController"), QStringLiteral("ForTheHospital"),
                         {{QStringLiteral("singleHosOrArea"), 0}}, QStringLiteral("我的报告")));
    // The same form as ForTheHospital with singleHosOrArea 1 and the region's title.
    out.push_back(opened(QStringLiteral("NewInputViewController"), QStringLiteral("ForTheRegion"),
                         {{QStringLiteral("singleHosOrArea"), 1}}, QStringLiteral("报告查询")));
    // Only the package code is passed; the date screen loads the rest itself.
    out.push_back(pushedAs<PhysicalExaminationChooseDateViewController>(
        QStringLiteral("ForAPackage"),
        [](PhysicalExaminationChooseDateViewController *dates) { dates->setPackageCode(QStringLiteral("P001")); }));
    // The package detail is read for P001 and parsed with the record it was asked for. A parse
    // failure gives a default detail.
    out.push_back(pushedAs<PhysicalExaminationInfoViewController>(
        QStringLiteral("ForAPackage"), [](PhysicalExaminationInfoViewController *form) {
            form->setDicDetail(
                CheckupPackageDetail::from(
                    demoData(QStringLiteral("102403"), {{QStringLiteral("packageCode"), QStringLiteral("P001")}}),
                    AskedRecord{QStringLiteral("P001")})
                    .value_or(CheckupPackageDetail()));
        }));
}

// The outpatient charges of a visit, a settlement and a day of an inpatient sheet.
void addCharges(std::vector<ReachableScreen> &out)
{
    // The charge list of the first outpatient visit, built as that visit's row hands it on.
    out.push_back(pushedAs<InterDiagnosisPaymentListViewController>(
        QStringLiteral("ForAVisit"),
        [](InterDiagnosisPaymentListViewController *charges) { charges->setResDic(demoOutpatientVisit()); }));
    // The settlement, its hospital name and its total all come from one demoSettlement call, so
    // the three belong together.
    out.push_back(
        pushedAs<SettleDetailViewController>(QStringLiteral("ForASettlement"), [](SettleDetailViewController *detail) {
            const auto &[settlement, hosName] = demoSettlement();
            detail->setHosNameStr(hosName);
            detail->setPlatOrderIdStr(settlement.platOrderId);
            detail->setTotalCostStr(settlement.totalCost);
        }));
    // A day of the daily and of the total sheet, and a dunning notice.
    for (const InpatientSheets::Sheet &sheet : InpatientSheets::all()) {
        // A dunning sheet opens the reminder screen with its first day, then continue skips the
        // detail entry for that sheet.
        if (sheet.isDunning()) {
            out.push_back(pushedAs<HospitalizationRemindersViewController>(
                QStringLiteral("ForANotice"), [sheet](HospitalizationRemindersViewController *reminders) {
                    reminders->setDic(demoExpenseDay(sheet.costType));
                }));
            continue;
        }
        // Sheets with costType "1" are named ForADay and any other non-dunning sheet ForATotal. If
        // two sheets mapped to the same name, both entries would share it.
        out.push_back(pushedAs<HospitalizationExpensesDetailViewController>(
            sheet.costType == u"1" ? QStringLiteral("ForADay") : QStringLiteral("ForATotal"),
            [sheet](HospitalizationExpensesDetailViewController *detail) {
                detail->setDic(demoExpenseDay(sheet.costType));
                detail->setTitle(sheet.detailTitle);
            }));
    }
}

// A registration order as each of its openers opens it: after a booking, as
// the unpaid order the service named, from the records and from a reminder.
void addOrders(std::vector<ReachableScreen> &out)
{
    // Each creation books afresh through demoBooking, then builds the order detail's properties
    // and title from the booking context and the reply.
    out.push_back(opened(QStringLiteral("PaymentViewController"), QStringLiteral("ForABooking"), [] {
        const SubmittedRegistration submitted = demoBooking();
        QVariantMap properties = RegistrationSubmission::orderDetailProperties(demoBookingContext(), submitted);
        properties.insert(QStringLiteral("title"), RegistrationSubmission::orderTitle(demoBookingContext(), 1));
        return properties;
    }));
    // The unpaid order is named only by id, and the detail loads the rest.
    out.push_back(opened(QStringLiteral("PaymentViewController"), QStringLiteral("ForAnUnpaidOrder"), [] {
        QVariantMap properties =
            RegistrationSubmission::unpaidOrderProperties(demoBookingContext(), QStringLiteral("GH202612150001"));
        properties.insert(QStringLiteral("title"), RegistrationSubmission::orderTitle(demoBookingContext(), 1));
        return properties;
    }));
    // From the records: an unpaid order, a booked one, which may be given back,
    // a paid one still before its refund deadline, and an unpaid one at a
    // hospital that takes the payment first.
    const QList<std::pair<QString, QString>> records = {
        {QStringLiteral("ForARecord"), QStringLiteral("GH202612150001")},
        {QStringLiteral("ForABookedRecord"), QStringLiteral("GH202612180006")},
        {QStringLiteral("ForARefundableRecord"), QStringLiteral("GH202612160008")},
        {QStringLiteral("ForARecordPaidFirst"), QStringLiteral("GH202612140009")}};
    // The order id is captured by value; each factory looks the record up when the screen opens.
    for (const auto &[as, orderId] : records)
        out.push_back(opened(QStringLiteral("PaymentViewController"), as, [orderId] {
            const SingleRegistration record = demoRecord(orderId);
            // The records choose the record's hospital as they open it.
            ChosenHospital::choose(record.hosId, record.hosName);
            // The detail is worked out from both the record's hospital parameters and the current
            // hospital's, after the record's hospital has been chosen. Without that choice, the
            // current parameters would be those of whatever hospital was chosen before.
            const RegistrationRecordRow::OrderDetail detail =
                RegistrationRecordRow::orderDetail(record, HospitalParameters(KQConfigure::parameters(record.hosId)),
                                                   HospitalParameters(KQConfigure::parameters()));
            QVariantMap properties = detail.properties;
            properties.insert(QStringLiteral("title"), detail.title);
            return properties;
        }));
    // A reminder opens the same order as ForARecord through the message rules, with the current
    // hospital's parameters and a fixed title.
    out.push_back(opened(QStringLiteral("PaymentViewController"), QStringLiteral("ForAReminder"), [] {
        QVariantMap properties = MessageCategoryRules::orderDetailProperties(
            demoRecord(QStringLiteral("GH202612150001")), HospitalParameters(KQConfigure::parameters()));
        properties.insert(QStringLiteral("title"), QStringLiteral("挂号详情"));
        return properties;
    }));
    // The order's words to the doctor, to write and to read.
    for (const int ifSubmit : {1, 0})
        out.push_back(opened(QStringLiteral("LeaveWordViewController"),
                             ifSubmit == 1 ? QStringLiteral("ToWrite") : QStringLiteral("ToRead"),
                             {{QStringLiteral("orderId"), QStringLiteral("GH202612130002")},
                              {QStringLiteral("hosId"), QStringLiteral("1001")},
                              {QStringLiteral("ifSubmit"), ifSubmit}}));
    // A past visit to rate, and one rated already.
    out.push_back(opened(QStringLiteral("EvaluateViewController"), QStringLiteral("ToRate"), [] {
        // The order is passed whole, as a QVariant of the record, under the property name the
        // rating screen reads.
        return QVariantMap{{QStringLiteral("recentRegistrationEntity"),
                            QVariant::fromValue(demoRecord(QStringLiteral("GH202612050003")))}};
    }));
    // The same screen with an already rated order.
    out.push_back(opened(QStringLiteral("EvaluateViewController"), QStringLiteral("ToReadTheRating"), [] {
        return QVariantMap{{QStringLiteral("recentRegistrationEntity"),
                            QVariant::fromValue(demoRecord(QStringLiteral("GH202612010004")))}};
    }));
}

// The departments and doctors of the registration's roads, each as its list opens it.
void addDoctors(std::vector<ReachableScreen> &out)
{
    // HospitalChoice as fromTag: the department list reached after a hospital has been picked.
    out.push_back(
        opened(QStringLiteral("ChooseDepartmentViewController"), QStringLiteral("ForAChosenHospital"),
               {{QStringLiteral("fromTag"), QVariant::fromValue(DepartmentChoice::FromTag::HospitalChoice)}}));
    // Notice as fromTag with a registration type, as the registration notice opens the list.
    out.push_back(opened(QStringLiteral("ChooseDepartmentViewController"), QStringLiteral("ForAType"),
                         {{QStringLiteral("fromTag"), QVariant::fromValue(DepartmentChoice::FromTag::Notice)},
                          {QStringLiteral("ghRegType"), 1}}));
    // The expert list titled with the department chosen just before.
    out.push_back(pushedAs<ProfessionalDoctorsViewController>(QStringLiteral("ForADepartment"),
                                                              [](ProfessionalDoctorsViewController *doctors) {
                                                                  chooseDemoDepartment();
                                                                  doctors->setTitle(QStringLiteral("心血管内科"));
                                                              }));
    // The expert read from the department's doctor list, after the department choice it depends
    // on.
    out.push_back(pushedAs<ProfessionalDoctorInfoViewController>(QStringLiteral("ForAnExpert"),
                                                                 [](ProfessionalDoctorInfoViewController *info) {
                                                                     chooseDemoDepartment();
                                                                     info->setDoctor(demoExpert());
                                                                 }));
    // The area department's doctors, from its list and from the triage page.
    const QList<std::pair<QString, AreaDoctorList::FromTag>> roads = {
        {QStringLiteral("ForAnAreaDepartment"), AreaDoctorList::FromTag::AreaDepartment},
        {QStringLiteral("FromTriage"), AreaDoctorList::FromTag::Triage}};
    // Each road yields three entries under the same variant name, one per screen class.
    for (const auto &[as, fromTag] : roads) {
        // The doctor list leaves its fromTag unset on the department road and sets it only for
        // triage.
        out.push_back(pushedAs<AreaChooseDoctorViewController>(as, [fromTag](AreaChooseDoctorViewController *doctors) {
            chooseDemoAreaDepartment();
            if (fromTag == AreaDoctorList::FromTag::Triage)
                doctors->setFromTag(fromTag);
        }));
        out.push_back(pushedAs<SearchDocViewController>(as, [fromTag](SearchDocViewController *search) {
            chooseDemoAreaDepartment();
            search->setFromTag(fromTag);
        }));
        // The doctor's own hospital is chosen before the values are worked out, as tapping the
        // doctor row does. The values then say whether the intro came from the area list.
        out.push_back(
            pushedAs<ProfessionalDoctorInfoViewController>(as, [fromTag](ProfessionalDoctorInfoViewController *info) {
                chooseDemoAreaDepartment();
                const DoctorModel doctor = demoAreaDoctor();
                ChosenHospital::choose(doctor.hosId, doctor.hosName);
                const AreaDoctorFinding::DoctorInfoScreen values = AreaDoctorFinding::doctorInfoScreen(doctor, fromTag);
                info->setDoctor(values.doctor);
                info->setFromAreaDocIntro(values.fromAreaDocIntro);
            }));
    }
}

// The reports of the health tab's counts and of the report form, a report of
// each kind, and the checkup's package, order and report.
void addReports(std::vector<ReachableScreen> &out)
{
    // The health tab's 检验 and 检查 open the list on their kind with the default card.
    for (const int selectedIndex : {1, 0})
        out.push_back(opened(QStringLiteral("MyReportsViewController"),
                             selectedIndex == 1 ? QStringLiteral("ForLabReports") : QStringLiteral("ForExamReports"),
                             {{QStringLiteral("cardNo"), QStringLiteral("000123456789")},
                              {QStringLiteral("selectedIndex"), selectedIndex}}));
    // The report form, as the demo hospital's asks: the name and the report number.
    out.push_back(opened(QStringLiteral("MyReportsViewController"), QStringLiteral("ForALookup"),
                         {{QStringLiteral("selectedIndex"), 0},
                          {QStringLiteral("cardNo"), QString()},
                          {QStringLiteral("barCode"), QStringLiteral("JY2026121101")},
                          {QStringLiteral("patName"), QStringLiteral("张三")},
                          {QStringLiteral("startDateStr"), QString()},
                          {QStringLiteral("endDateStr"), QString()}},
                         QStringLiteral("我的报告")));
    // The lab detail gets the whole row plus its repId, an empty bar code and the default card.
    out.push_back(
        pushedAs<TestReportsViewController>(QStringLiteral("ForALabReport"), [](TestReportsViewController *detail) {
            const ReportListRow report = demoReport(QStringLiteral("101003"));
            detail->setInfoDic(report);
            detail->setRepId(report.repId);
            detail->setBarCode(QString(QLatin1String("")));
            detail->setCardNo(QStringLiteral("000123456789"));
        }));
    // The exam detail gets the row's inner report model rather than the row.
    out.push_back(pushedAs<InspectionReportsViewController>(
        QStringLiteral("ForAnExamReport"), [](InspectionReportsViewController *detail) {
            detail->setModel(demoReport(QStringLiteral("101001")).report);
            detail->setBarCode(QString(QLatin1String("")));
            detail->setCardNo(QStringLiteral("000123456789"));
        }));
    // The package detail loads everything from its code.
    out.push_back(pushedAs<PhysicalExaminationDetailViewController>(
        QStringLiteral("ForAPackage"),
        [](PhysicalExaminationDetailViewController *detail) { detail->setPackageCode(QStringLiteral("P001")); }));
    // The first checkup order of the list, unpaid, and a paid one, which may be refunded.
    const QList<std::pair<QString, QString>> checkups = {
        {QStringLiteral("ForAnOrder"), QString()}, {QStringLiteral("ForAPaidOrder"), QStringLiteral("TJ202612120001")}};
    // An empty platCheckupId matches the first order listed. For example, ForAnOrder takes
    // orders[0], while ForAPaidOrder searches for its own id.
    for (const auto &[as, platCheckupId] : checkups)
        out.push_back(pushedAs<PhysicalExaminationOrdersDetailViewController>(
            as, [platCheckupId](PhysicalExaminationOrdersDetailViewController *order) {
                const QList<CheckupOrder> orders =
                    CheckupOrderList::from(
                        personsData(QStringLiteral("102407"),
                                    {{QStringLiteral("cardId"), QStringLiteral("110101199003071234")}}))
                        .value_or(CheckupOrderList())
                        .orderList;
                // A fatal assertion returns from the factory lambda, leaving the order screen
                // without an id.
                ASSERT_FALSE(orders.isEmpty()) << "the demo has no checkup order";
                const auto listed =
                    std::find_if(orders.cbegin(), orders.cend(), [platCheckupId](const CheckupOrder &listed) {
                        return platCheckupId.isEmpty() || listed.platCheckupId == platCheckupId;
                    });
                ASSERT_NE(listed, orders.cend()) << "the demo lists no checkup order " << platCheckupId.toStdString();
                order->setPlatCheckupId(listed->platCheckupId);
            }));
    // The first checkup report's id is all the detail is given.
    out.push_back(pushedAs<PhysicalExaminationReportDetailViewController>(
        QStringLiteral("ForAReport"), [](PhysicalExaminationReportDetailViewController *report) {
            const QList<CheckupReportEntry> reports =
                CheckupReportList::from(personsData(QStringLiteral("102501"),
                                                    {{QStringLiteral("cardId"), QStringLiteral("110101199003071234")}}))
                    .value_or(CheckupReportList())
                    .reportList;
            ASSERT_FALSE(reports.isEmpty()) << "the demo has no checkup report";
            report->setReportIdStr(reports.first().reportId);
        }));
}

void addHospitalAndMessages(std::vector<ReachableScreen> &out)
{
    // The floor plan is opened by floor name and titled with it.
    out.push_back(opened(QStringLiteral("MainImageViewController"), QStringLiteral("ForAFloor"),
                         {{QStringLiteral("floorName"), QStringLiteral("B1")}}, QStringLiteral("B1")));
    // The zone picture name is worked out by FloorPlanResources from the floor and zone, so it
    // matches the bundled picture.
    out.push_back(opened(
        QStringLiteral("ContentImageViewController"), QStringLiteral("ForAZone"),
        {{QStringLiteral("imgName"), FloorPlanResources::zonePictureName(QStringLiteral("B1"), QStringLiteral("A区"))}},
        QStringLiteral("B1-A区")));
    // A web tile of the demo's home, and the pharmacy's drug catalogue.
    out.push_back(
        opened(QStringLiteral("HomeWebViewController"), QStringLiteral("ForAWebTile"),
               {{QStringLiteral("strWebAdd"), QStringLiteral("http://127.0.0.1:18444/pages/health-wiki.html")}},
               QStringLiteral("健康百科")));
    // The drug catalogue address comes from the pharmacy screen, as its catalogue button opens it.
    out.push_back(opened(
        QStringLiteral("HomeWebViewController"), QStringLiteral("ForTheDrugCatalogue"),
        [] {
            return QVariantMap{
                {QStringLiteral("strWebAdd"), PharmacyServiceViewController::drugCatalogueAddress().toString()}};
        },
        QStringLiteral("药品目录")));
    // Tiles of hospital 1001 in mode "1". HomeViewController picks the ones shown under More, and
    // they are passed as one QVariant list.
    out.push_back(opened(QStringLiteral("MoreServiceViewController"), QStringLiteral("FromTheHome"), [] {
        const HospitalFunction tiles =
            HospitalFunction::from(
                demoData(QStringLiteral("300106"), {{QStringLiteral("hosId"), QStringLiteral("1001")},
                                                    {QStringLiteral("mode"), QStringLiteral("1")}}))
                .value_or(HospitalFunction());
        return QVariantMap{{QStringLiteral("arrCollectionView"),
                            QVariant::fromValue(HomeViewController::moreServiceTiles(tiles.list))}};
    }));
    // The hospital's notice on medication reminders, as the reminder tile's check gives it.
    out.push_back(opened(QStringLiteral("MedicationReminderNoticeViewController"), QStringLiteral("ForTheNotice"), [] {
        // The notice fields are read as strings from the plain 10040401 answer with typeFlag "2".
        const QJsonObject notice =
            demoData(QStringLiteral("10040401"), {{QStringLiteral("typeFlag"), QStringLiteral("2")}}).toObject();
        return QVariantMap{{QStringLiteral("content"), notice.value(QStringLiteral("content")).toString()},
                           {QStringLiteral("mimeType"), notice.value(QStringLiteral("mimeType")).toString()},
                           {QStringLiteral("ifSign"), notice.value(QStringLiteral("ifSign")).toString()}};
    }));
    // The first reminder of person 880001 is converted with the chosen hospital's name. With no
    // reminders, the detail opens unset.
    out.push_back(pushedAs<MedicationReminderDetailViewController>(
        QStringLiteral("ForAReminder"), [](MedicationReminderDetailViewController *detail) {
            const QList<DrugReminder> reminders =
                DrugReminderList::from(
                    personsData(QStringLiteral("102301"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
                    .value_or(DrugReminderList())
                    .drugReminderList;
            if (!reminders.isEmpty())
                detail->setData(
                    MedicationReminderRules::fromReminderEntry(reminders.first(), ChosenHospital::hosName()));
        }));
    // A news item of the hospital's first kind.
    out.push_back(pushedAs<BulletinDetailViewController>(
        QStringLiteral("ForANewsItem"), [](BulletinDetailViewController *detail) {
            // The first item of its kind's list, as its row opens it.
            const QJsonObject row =
                demoData(QStringLiteral("100403"), {{QStringLiteral("typeId"), QStringLiteral("21")}})
                    .toObject()
                    .value(QStringLiteral("titleList"))
                    .toArray()
                    .first()
                    .toObject();
            // The bulletin id is read as text, then converted to int, so either a numeric or a
            // string id in the fixture works.
            detail->setBulletinId(ServiceValue::text(row.value(QStringLiteral("bulletinId"))).toInt());
            detail->setBulletinTitle(ServiceValue::text(row.value(QStringLiteral("title"))));
            detail->setType(21);
        }));
    // The two questionnaires of the follow-up menu.
    const QList<std::pair<QString, QString>> surveys = {{QStringLiteral("1"), QStringLiteral("门诊满意度调查")},
                                                        {QStringLiteral("2"), QStringLiteral("住院满意度调查")}};
    // Display type "1" names the outpatient survey and any other the inpatient one.
    for (const auto &[displayType, title] : surveys)
        out.push_back(pushedAs<FollowCenterDetailViewController>(
            displayType == u"1" ? QStringLiteral("ForOutpatients") : QStringLiteral("ForInpatients"),
            [displayType, title](FollowCenterDetailViewController *survey) {
                survey->setDisplayType(displayType);
                survey->setTitle(title);
            }));
    // The reply is passed as a QVariant of the StoredMessage.
    out.push_back(opened(QStringLiteral("FeedBackDetailViewController"), QStringLiteral("ForAReply"), [] {
        return QVariantMap{{QStringLiteral("contentDic"), QVariant::fromValue(demoReply())}};
    }));
}

// Screens one of whose openers gives them nothing, so they are on the list
// bare as well, as their other openers open them.
void addOtherWays(std::vector<ReachableScreen> &out)
{
    // The region's hospital choice before the guide and the follow-up centre,
    // and as the report form and the payment screens present it.
    out.push_back(regionTile(QStringLiteral("ChooseHospitalViewController"), QStringLiteral("ForTheGuide"),
                             QStringLiteral("IOSXT003")));
    // The follow-up tile, like the guide tile, goes through the region table and is checked to
    // open the hospital choice.
    out.push_back(regionTile(QStringLiteral("ChooseHospitalViewController"), QStringLiteral("ForTheFollowUp"),
                             QStringLiteral("IOSXT015")));
    // The hospital choice for a report lookup, with its own fromTag.
    out.push_back(opened(QStringLiteral("ChooseHospitalViewController"), QStringLiteral("ForAReportLookup"),
                         {{QStringLiteral("fromTag"), QVariant::fromValue(HospitalChoice::FromTag::ReportLookup)}}));
    // The hospital choice as outpatient payment presents it.
    out.push_back(
        opened(QStringLiteral("ChooseHospitalViewController"), QStringLiteral("ForAPayment"),
               {{QStringLiteral("fromTag"), QVariant::fromValue(HospitalChoice::FromTag::OutpatientPayment)}}));
    // Where the choice goes on to, titled with the hospital chosen.
    out.push_back(pushedAs<HospitalGuideViewController>(QStringLiteral("FromTheHospitalChoice"),
                                                        [](HospitalGuideViewController *guide) {
                                                            // The guide is flagged as reached from the area's
                                                            // hospital choice and titled with the hospital
                                                            // chosen at creation time.
                                                            guide->setIsfromAreaHosGuidance(1);
                                                            guide->setTitle(ChosenHospital::hosName());
                                                        }));
    // Created straight through the registry with no properties, then titled with the chosen
    // hospital. A null result from the registry is returned unchanged.
    out.push_back({QStringLiteral("FollowCenterViewController_FromTheHospitalChoice"), [] {
                       ViewController *follow =
                           ScreenRegistry::shared().create(QStringLiteral("FollowCenterViewController"));
                       if (follow)
                           follow->setTitle(ChosenHospital::hosName());
                       return follow;
                   }});
    // The region's news tile, and the health news of every hospital.
    out.push_back(regionTile(QStringLiteral("HospitalNewsViewController"), QStringLiteral("ForTheHospitalsNews"),
                             QStringLiteral("IOSXT004")));
    // The health news tile opens the same news screen as IOSXT004 but is listed as a separate
    // variant.
    out.push_back(regionTile(QStringLiteral("HospitalNewsViewController"), QStringLiteral("ForHealthNews"),
                             QStringLiteral("IOSXT025")));
    // The region's payment query where its hospitals settle charges by visit.
    out.push_back(regionTile(QStringLiteral("DiagnosisSettlementViewController"), QStringLiteral("ForTheRegion"),
                             QStringLiteral("IOSXT005"), {{QStringLiteral("CLINIC_MODE"), QStringLiteral("2")}}));
    // The settlement list for payState "1", as the query hands it on.
    out.push_back(
        pushedAs<SettlementListViewController>(QStringLiteral("AfterTheQuery"), [](SettlementListViewController *list) {
            list->setPayStateStr(QStringLiteral("1"));
        }));
    // The inpatient expense list for one inpatient number.
    out.push_back(pushedAs<HospitalizationExpensesViewController>(
        QStringLiteral("ForAnInpatientNumber"),
        [](HospitalizationExpensesViewController *list) { list->setCardNumber(QStringLiteral("ZY20261201")); }));
    // The registration notice after a department is chosen, and for one
    // doctor: an expert's and a favourite's booking buttons.
    out.push_back(pushedAs<RegistrationNoteViewController>(QStringLiteral("ForADepartment"),
                                                           [](RegistrationNoteViewController *note) {
                                                               chooseDemoDepartment();
                                                               note->setFromSingleHosOrArea(1);
                                                           }));
    // An expert's booking button opens the notice with the doctor's ids and the favourite-doctor
    // tag.
    out.push_back(pushedAs<RegistrationNoteViewController>(
        QStringLiteral("ForAnExpert"), [](RegistrationNoteViewController *note) {
            chooseDemoDepartment();
            const DocInfoModel expert = demoExpert();
            note->setDocId(expert.docId);
            note->setDocName(expert.docName);
            note->setDeptId(expert.deptId);
            note->setFromTag(RegistrationNote::FromTag::FavouriteDoctor);
        }));
    // A favourite's hospital is chosen and the department cleared before the notice opens, so no
    // department left by an earlier screen carries over.
    out.push_back(pushedAs<RegistrationNoteViewController>(
        QStringLiteral("ForAFavourite"), [](RegistrationNoteViewController *note) {
            const QList<FavouriteDoctor> favourites =
                FavouriteDoctorList::from(
                    demoData(QStringLiteral("100602"), DoctorInfoRules::listArgs(QStringLiteral("880001"))))
                    .value_or(FavouriteDoctorList())
                    .doctorList;
            ASSERT_FALSE(favourites.isEmpty()) << "the demo has no favourite doctor";
            ChosenHospital::choose(favourites.first().hosId, favourites.first().hosName);
            ChosenHospital::clearDepartment();
            note->setDocId(favourites.first().docId);
            note->setDeptId(favourites.first().deptId);
            note->setFromTag(RegistrationNote::FromTag::FavouriteDoctor);
        }));
}

} // namespace

// Builds the whole list afresh on each call, so every entry's factory reads fixtures and global
// state only when a test calls it.
std::vector<ReachableScreen> ReachableScreen::all()
{
    // Registration has to come first, since both the later classNames() call and each opened()
    // factory create screens by registry name.
    AppMain::registerAll();
    // Screens their openers give what to show: only as they are opened.
    std::vector<ReachableScreen> asOpened;
    addHistories(asOpened);
    addHealthRecords(asOpened);
    addAccountForms(asOpened);
    addPayDesks(asOpened);
    addRegistrationAndReports(asOpened);
    addHospitalAndMessages(asOpened);
    addCharges(asOpened);
    addOrders(asOpened);
    addDoctors(asOpened);
    addReports(asOpened);
    // Every class in the prepared list is excluded from the bare list, because those screens
    // cannot show anything without what their opener gives. addOtherWays entries are left out of
    // this set, so their classes still appear bare.
    QSet<QString> neverBare;
    for (const ReachableScreen &screen : asOpened)
        neverBare << screen.className();
    // Screens also opened bare, as their other openers open them.
    std::vector<ReachableScreen> alsoOpened;
    addOtherWays(alsoOpened);

    // Sorted so the bare entries come in a stable, name-ordered sequence from run to run.
    QStringList names = ScreenRegistry::shared().classNames();
    names.sort();
    std::vector<ReachableScreen> out;
    for (const QString &name : names)
        if (!neverBare.contains(name))
            out.push_back({name, [name] { return ScreenRegistry::shared().create(name); }});
    // The tab screens are appended by direct construction after the bare registry entries, whether
    // or not the registry also holds their names.
    out.push_back(pushed<HomeViewController>());
    out.push_back(pushed<RegionHomeViewController>());
    out.push_back(pushed<MeBarViewController>());
    out.push_back(pushed<MyHealthViewController>());
    out.push_back(pushed<MyMessageViewController>());
    // The prepared variants follow the bare ones, and the other-ways variants come last.
    out.insert(out.end(), asOpened.begin(), asOpened.end());
    out.insert(out.end(), alsoOpened.begin(), alsoOpened.end());
    return out;
}
