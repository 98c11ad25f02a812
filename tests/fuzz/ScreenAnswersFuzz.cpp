// The rules of the screens that read an answer's JSON by hand (the function
// codes whose answer is handed on unmapped): the first byte picks a reader,
// the rest is the answer's `data` as sent. Each reader walks what a screen
// would show and checks what must hold whatever the service sends.
#include "FuzzTarget.h"

#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"
#include "health/models/HealthOverview.h"
#include "health/models/HealthTimeline.h"
#include "health/models/HistoryEntryList.h"
#include "health/models/HistoryList.h"
#include "health/models/PrescriptionDetail.h"
#include "health/models/PrescriptionList.h"
#include "health/models/PrescriptionText.h"
#include "health/models/VisitRecords.h"
#include "hospitals/models/FloorGuide.h"
#include "hospitals/models/HospitalIntroduction.h"
#include "hospitals/models/ShareAccounts.h"
#include "hospitals/models/ShareInfo.h"
#include "messages/models/EvaluationForm.h"
#include "messages/models/SurveyForm.h"
#include "messages/models/StoredEvaluation.h"
#include "messages/models/Survey.h"
#include "payments/models/InpatientTab.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/models/ChargeDetail.h"
#include "payments/models/ChargeList.h"
#include "models/MoneyText.h"
#include "payments/models/PayDeskQuery.h"
#include "payments/models/VisitList.h"
#include "registration/models/AreaDoctorFinding.h"
#include "registration/ExpertSchedule.h"
#include "registration/models/AreaDoctorPage.h"
#include "registration/models/DepartmentList.h"
#include "registration/models/ExpertWeek.h"
#include "registration/models/DoctorList.h"
#include "reports/models/CheckupOrderState.h"
#include "reports/models/CheckupPackageQuery.h"
#include "reports/models/CheckupReportLayout.h"
#include "reports/models/ReportDayGroups.h"
#include "reports/models/ReportList.h"
#include "reports/models/CheckupBooking.h"
#include "reports/models/CheckupCategories.h"
#include "reports/models/CheckupOrderDetail.h"
#include "reports/models/CheckupOrderList.h"
#include "reports/models/CheckupPackageDetail.h"
#include "reports/models/CheckupReport.h"
#include "reports/models/CheckupReportList.h"
#include "reports/models/CheckupPackagePage.h"
#include "reports/models/CheckupSchedules.h"
#include "reports/models/ReportRequests.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRect>
#include <cstdlib>
#include <functional>

namespace {

// Turns a broken rule into an abort, which libFuzzer reports as a crash and which ends the corpus
// replay run.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// An array is taken as it is; anything else yields the dataList array of an object, and an empty
// array when data is not an object or has no such array.
QJsonArray arrayOf(const QJsonValue &data)
{
    return data.isArray() ? data.toArray() : data.toObject().value(QLatin1String("dataList")).toArray();
}

// Reads the same data as three answers (hospital information, floors and share information). A
// failed read falls back to a default-constructed value, so the screen code also runs over empty
// models.
void hospitalGuide(const QJsonValue &data)
{
    const HospitalIntroduction introduction(HospitalInformation::from(data).value_or(HospitalInformation()));
    // Each text the introduction shows goes through entity replacement; the results are dropped,
    // so only a crash or a sanitizer report counts here.
    for (const QString &text :
         {introduction.name(), introduction.levelText(), introduction.addressText(), introduction.webAddress(),
          introduction.takeAddressText(), introduction.phone(), introduction.introductionText(),
          introduction.photoAddress(), introduction.longitude(), introduction.latitude()})
        (void)HospitalIntroduction::replaceEntities(text);
    const FloorGuide guide = FloorGuide::fromFloors(HospitalFloors::from(data).value_or(HospitalFloors()));
    for (const FloorGuide::Floor &floor : guide.floors())
        (void)FloorGuide::layerText(floor.layerInfo);
    const ShareAccounts accounts = ShareAccounts::fromAccounts(ShareInfo::from(data).value_or(ShareInfo()).accountInfo);
    // An account the answer does not hold must not come with an id: without WeChat the WeChat id
    // is empty, and likewise for QQ.
    require(accounts.hasWeChat || accounts.weChatId.isEmpty());
    require(accounts.hasQQ || accounts.qqId.isEmpty());
}

// A list must be read exactly when data is null or undefined, or is an object whose dataList is an
// array or null. For {} the missing key reads as undefined, so no list may be read, and
// {"dataList":{}} must be refused too.
void departments(const QJsonValue &data)
{
    const std::optional<DepartmentList> list = DepartmentList::from(data);
    // No data is no department; data without its list is not known.
    require(list.has_value()
            == (data.isNull() || data.isUndefined()
                || (data.isObject()
                    && (data.toObject().value(u"dataList").isArray() || data.toObject().value(u"dataList").isNull()))));
    const QList<Department> all = list.value_or(DepartmentList()).allDepartments();
    // Each department with a name must be found by a search for the first UTF-16 unit of that
    // name.
    for (const Department &entry : all)
        if (!entry.deptName.isEmpty())
            require(!DepartmentList::search(all, entry.deptName.left(1)).isEmpty());
    // An empty query never returns more departments than there are.
    require(DepartmentList::search(all, QString()).size() <= all.size());
}

// The page count must be at least 1 even when totalPages is absent, zero or negative, or the data
// is no page at all.
void areaDoctors(const QJsonValue &data)
{
    const AreaDoctorPage page = AreaDoctorPage::from(data).value_or(AreaDoctorPage());
    require(page.totalPages >= 1);
    for (const DoctorModel &doctor : page.docList) {
        (void)AreaDoctorFinding::docInfo(doctor);
        (void)AreaDoctorFinding::doctorInfoScreen(doctor, AreaDoctorList::FromTag::Triage);
    }
    const QList<DistrictList::District> districts =
        AreaDoctorFinding::districts(DistrictList::from(data).value_or(DistrictList()));
    // A non-empty district list must begin with the all-hospitals entry in its first district's
    // hospitals.
    if (!districts.isEmpty())
        require(districts.first().hosList.first() == AreaDoctorFinding::allHospitalsEntry());
    const QList<TermList::Term> terms = TermList::from(data).value_or(TermList()).terms;
    const QStringList items = AreaDoctorFinding::gridItems(terms);
    // The grid always shows one item more than there are terms; for example, 3 terms give 4 items.
    require(items.size() == terms.size() + 1);
    // Each item's code must map back to some valid item. It need not be the same item, since
    // duplicate codes may map to an earlier one.
    for (int item = 0; item < items.size(); ++item) {
        const QString code = AreaDoctorFinding::gridCode(terms, item);
        const int back = AreaDoctorFinding::gridItem(terms, code);
        require(back >= 0 && back < items.size());
    }
}

// Every row's texts and its doctor screen for each of the four types are built over whatever the
// rows hold; results are dropped.
void doctorList(const QJsonValue &data)
{
    for (const DoctorList::Group &group : DoctorList::from(data).value_or(DoctorList()).dataList)
        for (const DoctorListRow &row : group.schemeList) {
            (void)row.datesText();
            (void)row.goodAtText();
            (void)row.buttonLook();
            for (int type = 1; type <= 4; ++type)
                (void)row.doctorScreen(type, QStringLiteral("1"));
        }
}

// Weekday and half-day texts are read for every day and entry, then each group's tile layout is
// checked.
void expertWeek(const QJsonValue &data)
{
    for (const ExpertWeek::Day &day : ExpertWeek::from(data).value_or(ExpertWeek()).list) {
        (void)ExpertSchedule::weekday(day.weekNum);
        for (const ExpertWeek::Group &group : day.list) {
            for (const ExpertWeek::Entry &entry : group.list)
                (void)ExpertSchedule::halfDay(entry.ampm);
            const int tiles = int(group.list.size());
            // The row height must never be negative, including for a group with no tiles.
            const int height = ExpertSchedule::rowHeight(tiles);
            require(height >= 0);
            // Layout and hit test must agree: the centre of tile i's frame must hit-test back to
            // tile i for the group's tile count.
            for (int i = 0; i < tiles; ++i)
                require(ExpertSchedule::tileAt(ExpertSchedule::tileFrame(i).center(), tiles) == i);
        }
    }
}

// Flattens the survey into questions, checks each question's earlier answer rows, builds a record
// for each one, and then reads a stored evaluation into a form and checks its choices.
void survey(const QJsonValue &data)
{
    const QList<SurveyQuestion> questions = SurveyForm::flatten(Survey::from(data).value_or(Survey()));
    QJsonArray records;
    const SurveyForm::Person person{QStringLiteral("1"), QStringLiteral("name"), QStringLiteral("0")};
    for (const SurveyQuestion &question : questions) {
        const QList<SurveyOption> options = SurveyForm::rowOptions(question);
        (void)SurveyForm::freeTextLabel(question);
        // Rows answered earlier must be valid indexes into the options the question shows.
        const QList<int> rows = SurveyForm::earlierRows(question);
        for (int row : rows)
            require(row >= 0 && row < options.size());
        const SurveyQuestion withText = SurveyForm::withOtherValue(question, QStringLiteral("text"));
        // A fixed person and time 0 keep each record independent of the clock.
        records.append(SurveyForm::record(withText, rows, person, QDateTime::fromSecsSinceEpoch(0)));
    }
    (void)SurveyForm::unanswered(questions, records);
    EvaluationForm form;
    form.applyStored(StoredEvaluation::from(data).value_or(StoredEvaluation()));
    // The level is optional and is checked only when it is set; it must index the form's list of
    // levels.
    if (form.level())
        require(*form.level() >= 0 && *form.level() < EvaluationForm::levels().size());
    // Every chosen reason must index the form's list of reasons.
    for (int reason : form.chosenReasons())
        require(reason >= 0 && reason < EvaluationForm::reasons().size());
    (void)form.rateVisit();
    (void)form.rateInfoList();
}

// Tries the data as four answers (visit list, charge list, charge detail and expense sheet page)
// and checks the rules of each one that reads.
void charges(const QJsonValue &data)
{
    if (const std::optional<VisitList> visits = VisitList::from(data)) {
        for (const VisitDateGroup &group : visits->dateList) {
            (void)OutpatientChargeRules::dateWithWeekday(group.resDate);
            for (const VisitRow &visit : group.resList) {
                const VisitRecord record = OutpatientChargeRules::visitRecord(group, visit);
                const ChargeRecord charge = OutpatientChargeRules::chargeRecord(record, ChargeRow(), 0);
                // A charge built from a visit must carry the visit's date in its eight-digit form.
                require(charge.resDate == OutpatientChargeRules::eightDigitDate(record.resDate));
                (void)OutpatientChargeRules::byDateDetailArgs(charge, QStringLiteral("1"));
            }
        }
    }
    if (const std::optional<ChargeList> list = ChargeList::from(data)) {
        for (const ChargeGroup &group : list->medicalCostList) {
            (void)OutpatientChargeRules::weekdayName(group.weekday);
            for (const ChargeRow &charge : group.difDeptList)
                (void)MoneyText::amount(charge.totalCost);
        }
    }
    // Asked for the total it carries, the answer is that charge or none.
    const AskedRecord charge{QString(),
                             {{QStringLiteral("totalCost"), ServiceValue::text(data.toObject().value(u"totalCost"))}}};
    // Texts, costs and the pay desk landing for every kind are read only when the detail reads for
    // the asked total.
    if (const std::optional<ChargeDetail> detail = ChargeDetail::from(data, charge)) {
        (void)OutpatientChargeRules::createTimeText(detail->createTime);
        // MoneyText::amount of the detail's total must equal that same total.
        require(MoneyText::amount(detail->totalCost) == detail->totalCost);
        for (const ChargeItem &item : detail->costList)
            (void)MoneyText::amount(item.subCost);
        for (auto kind : {PayDeskQuery::Kind::Registration, PayDeskQuery::Kind::Checkup, PayDeskQuery::Kind::Charge,
                          PayDeskQuery::Kind::Settlement})
            (void)PayDeskQuery::landing(kind, detail->payState);
    }
    // After a page is absorbed, the next page to ask for must be at least 1.
    if (const std::optional<ExpenseSheetPage> page = ExpenseSheetPage::from(data)) {
        InpatientTab tab;
        tab.absorb(*page);
        require(tab.nextPage() >= 1);
        (void)tab.hasAllPages();
        (void)tab.lastDate();
    }
}

// Reads the data as every checkup answer in turn: package pages, orders, categories, package
// detail, schedules, booking, order detail, report and report list.
void checkups(const QJsonValue &data)
{
    CheckupPackageQuery query(CheckupPackageQuery::catalogueKeys());
    query.pageArrived(CheckupPackagePage::from(data).value_or(CheckupPackagePage()).totalPages);
    // After any totalPages, including the default from a failed read, the query must keep both its
    // page total and its current page at least 1.
    require(query.totalPages() >= 1 && query.currentPage() >= 1);
    if (const std::optional<CheckupOrderList> orders = CheckupOrderList::from(data))
        for (const CheckupOrder &order : orders->orderList)
            require(CheckupOrderState::stamp(order.orderStatus).endsWith(QLatin1String(".svg")));
    (void)CheckupCategories::from(data);
    // The asked package code is taken from the data itself.
    const AskedRecord package{ServiceValue::text(data.toObject().value(u"packageCode"))};
    // A package detail that reads may hold at most three order keys and must have a price that
    // MoneyText::amount accepts.
    if (const std::optional<CheckupPackageDetail> detail = CheckupPackageDetail::from(data, package))
        require(detail->orderKeys.size() <= 3 && MoneyText::amount(detail->price).has_value());
    (void)CheckupSchedules::from(data);
    (void)CheckupBooking::from(data);
    // Asked for the order it names, the answer is that order or none.
    const AskedRecord checkup{ServiceValue::text(data.toObject().value(u"order").toObject().value(u"platCheckupId"))};
    // A detail that reads must have a non-empty state label and must carry exactly the id that was
    // asked for.
    if (const std::optional<CheckupOrderDetail> detail = CheckupOrderDetail::from(data, checkup))
        require(!CheckupOrderState::label(detail->order.orderStatus).isEmpty()
                && detail->order.platCheckupId == checkup.id);
    // The report is read for the reportId the data names; on failure a default report is used, so
    // the layouts also run over an empty one.
    const AskedRecord checkupReport{ServiceValue::text(data.toObject().value(u"reportId"))};
    const CheckupReport report = CheckupReport::from(data, checkupReport).value_or(CheckupReport());
    // In both layouts, every row of the tiles kind must hold exactly four tiles.
    for (const auto &sections : {CheckupReportLayout::measuredResults(report), CheckupReportLayout::conclusion(report)})
        for (const CheckupReportLayout::Section &section : sections)
            for (const CheckupReportLayout::Row &row : section.rows)
                require(row.kind != CheckupReportLayout::Kind::Tiles || row.tiles.size() == 4);
    // Whatever checkupDate holds, the shown examination date is at most ten characters long.
    if (const std::optional<CheckupReportList> list = CheckupReportList::from(data))
        for (const CheckupReportEntry &entry : list->reportList)
            require(CheckupReportLayout::examinationDate(entry.checkupDate).size() <= 10);
}

// The same presence rule as for departments, with the key "list". Grouping by day may neither drop
// nor double rows: every group is non-empty and the group sizes add up to the row count.
void reports(const QJsonValue &data)
{
    const std::optional<ReportList> answer = ReportList::from(data);
    // No data is no report; data without its list is not known.
    require(answer.has_value()
            == (data.isNull() || data.isUndefined()
                || (data.isObject()
                    && (data.toObject().value(u"list").isArray() || data.toObject().value(u"list").isNull()))));
    const QList<ReportListRow> rows = answer ? answer->list : QList<ReportListRow>();
    const QList<QList<ReportListRow>> groups = ReportDayGroups::group(rows);
    qsizetype grouped = 0;
    for (const QList<ReportListRow> &group : groups) {
        require(!group.isEmpty());
        grouped += group.size();
        (void)ReportDayGroups::headerText(group);
        for (const ReportListRow &report : group) {
            (void)ReportDayGroups::rowName(report, true);
            (void)ReportDayGroups::rowName(report, false);
        }
    }
    require(grouped == rows.size());
}

// Every section of the overview must have at least one row; rows from index 1 onwards are read for
// text and picture.
void healthFile(const QJsonValue &data)
{
    const HealthOverview overview = HealthOverview::from(data).value_or(HealthOverview());
    (void)overview.basicInfo();
    for (const QString &title : HealthOverview::sectionTitles()) {
        const int rows = overview.rowCount(title);
        require(rows >= 1);
        for (int row = 1; row < rows; ++row) {
            (void)overview.rowText(title, row);
            (void)overview.rowHasPicture(title, row);
        }
    }
    // The history kinds read the same entries, taken as the data itself or as its dataList.
    const QJsonArray entries = arrayOf(data);
    for (auto kind :
         {HistoryList::Kind::Allergy, HistoryList::Kind::Past, HistoryList::Kind::Chronic, HistoryList::Kind::Drug}) {
        const QList<HistoryEntry> sorted =
            HistoryList::sorted(HistoryEntryList::from(entries).value_or(HistoryEntryList()).entries, kind);
        // For each kind, the sorted history must hold exactly one entry per object in entries;
        // non-object elements are left out and sorting adds none.
        require(sorted.size() == ServiceRows::objects(entries).size());
        for (const HistoryEntry &entry : sorted) {
            (void)HistoryList::dateText(entry, kind);
            (void)HistoryList::nameText(entry, kind);
            (void)HistoryList::sourceText(entry);
            (void)HistoryList::descriptionText(entry, kind);
            (void)HistoryList::maySwipe(entry);
        }
    }
}

// Builds the timeline and the prescriptions from the same entries, then checks that the visit
// counts agree and that a prescription detail reads all of its drugs or none.
void visits(const QJsonValue &data)
{
    const QJsonArray entries = arrayOf(data);
    const HealthTimeline timeline = HealthTimeline::from(entries).value_or(HealthTimeline());
    QList<VisitRecords::Entry> prescriptions;
    for (const PrescriptionListRow &row : PrescriptionList::from(entries).value_or(PrescriptionList()).list) {
        prescriptions << VisitRecords::prescription(row);
        (void)VisitRecords::rowText(prescriptions.last());
    }
    int count = 0;
    for (const HealthTimeline::Day &day : timeline.days()) {
        (void)HealthTimeline::dayTitle(day.key);
        count += int(day.visits.size());
        for (const TimelineVisit &visit : day.visits) {
            (void)HealthTimeline::placeText(visit);
            (void)VisitRecords::itemText(visit);
            (void)VisitRecords::dateText(visit);
            // Only prescriptions with the visit's act number may be listed under that visit.
            for (const VisitRecords::Entry &entry : VisitRecords::forVisit(prescriptions, visit.actNumber))
                require(entry.actNumber == visit.actNumber);
        }
    }
    // One visit, and one drug, for every entry that is an object; the rest are left out.
    const qsizetype rows = ServiceRows::objects(entries).size();
    // The days' visits, the timeline's own count and the object rows must all be equal.
    require(count == timeline.visitCount() && count == rows);
    // Asked for the prescription its first drug names, every drug is read, or none.
    const QList<QJsonObject> objects = ServiceRows::objects(entries);
    const AskedRecord prescription{objects.isEmpty() ? QString()
                                                     : ServiceValue::text(objects.first().value(u"prescNo"))};
    const QList<PrescriptionDrug> drugs =
        PrescriptionDetail::from(entries, prescription).value_or(PrescriptionDetail()).drugs;
    // A prescription detail either reads no drug or one drug per object row.
    require(drugs.isEmpty() || drugs.size() == rows);
    for (const PrescriptionDrug &drug : drugs)
        (void)PrescriptionText::drug(drug);
    (void)PrescriptionText::head(drugs);
}

// The list order is the selector mapping: the byte modulo 11 picks a reader, so selector 13 picks
// index 2, areaDoctors. Reordering the list sends kept corpus inputs to different readers.
const QList<std::function<void(const QJsonValue &)>> &readers()
{
    static const QList<std::function<void(const QJsonValue &)>> all = {
        hospitalGuide, departments, areaDoctors, doctorList, expertWeek, survey,
        charges,       checkups,    reports,     healthFile, visits,
    };
    return all;
}

} // namespace

// One selector byte precedes the JSON, so the structured mutation keeps it and changes only the
// answer.
PC_FUZZ_JSON_MUTATOR(1)

PC_FUZZ_TARGET(fuzzScreenAnswers)
{
    fuzzSetUpOnce();
    // An empty input has no selector byte and is ignored.
    if (size == 0)
        return 0;
    // Input that does not parse gives a null document; it is not an array, so the reader gets an
    // empty object.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    const QJsonValue answer = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    // The first byte modulo the reader count picks the reader, which gets the rest of the input as
    // data.
    readers().at(data[0] % readers().size())(answer);
    return 0;
}
