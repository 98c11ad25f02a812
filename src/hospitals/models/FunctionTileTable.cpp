/*
 * Builds, for each tile screen, a table from tile code to screen class name and a set of codes
 * that need sign-in, then turns a tap on a tile into an Action the screen carries out. The
 * constructor fills both once, so parameter-dependent entries such as IOSXT026 are fixed at that
 * point, while IOSXT005 reads the tap's parameters. dispatch runs its checks in order and leaves
 * the choice of class to target. A MedicationNoticeCheck needs two more steps: the screen sends
 * medicationNoticeArgs, then passes the answer to afterMedicationNotice.
 */
#include "hospitals/models/FunctionTileTable.h"

#include "hospitals/models/HospitalChoice.h"
#include "platform/foundation/WebAddress.h"
#include "platform/json/IntegerValue.h"

#include <QUrl>

namespace {

// target compares className against these constants, so the table entries and the comparisons must
// use the same strings.
const QString kDiagnosis = QStringLiteral("DiagnosisSettlementViewController");
const QString kInterDiagnosis = QStringLiteral("InterDiagnosisPaymentViewController");
const QString kSettlementList = QStringLiteral("SettlementListViewController");
const QString kChooseHospital = QStringLiteral("ChooseHospitalViewController");
const QString kNews = QStringLiteral("HospitalNewsViewController");
const QString kNewInput = QStringLiteral("NewInputViewController");
const QString kWeb = QStringLiteral("HomeWebViewController");

int parameter(const QHash<QString, QString> &parameters, const char *code)
{
    return IntegerValue::of(parameters.value(QLatin1String(code)));
}

} // namespace

FunctionTileTable::FunctionTileTable(Screen screen, const QHash<QString, QString> &parameters) : m_screen(screen)
{
    build(parameters);
}

void FunctionTileTable::build(const QHash<QString, QString> &parameters)
{
    const bool region = m_screen == Screen::RegionHome;
    const bool more = m_screen == Screen::MoreServices;
    auto add = [this](const char *code, const QString &className) { m_entries.insert(QLatin1String(code), className); };
    // none keeps the code in the table, so hasEntry and size count it. Its entry is empty, though,
    // and dispatch answers NoData, just as for an absent code.
    auto none = [this](const char *code) { m_entries.insert(QLatin1String(code), QString()); };

    add("IOSXT001", region ? kChooseHospital : QStringLiteral("RegistrationNoteViewController"));
    add("IOSXT002", QStringLiteral("TriageViewController"));
    add("IOSXT003", region ? kChooseHospital : QStringLiteral("HospitalGuideViewController"));
    add("IOSXT004", kNews);
    add("IOSXT005", more ? kInterDiagnosis : kDiagnosis);
    // The region home gets no IOSXT006 at all, not even an empty entry.
    if (!region)
        none("IOSXT006");
    add("IOSXT007", QStringLiteral("InHospitalizationInfoViewController"));
    add("IOSXT008", QStringLiteral("MedicalServiceViewController"));
    add("IOSXT009", region ? QStringLiteral("AreaChooseDepartmentViewController")
                           : QStringLiteral("PrefessionalDepartmentViewController"));
    add("IOSXT010", QStringLiteral("ConsultationRegistViewController"));
    add("IOSXT011", QStringLiteral("GarageManageViewController"));
    add("IOSXT012", QStringLiteral("SingleHosMyLineNumberViewController"));
    add("IOSXT013", QStringLiteral("SingleHosMyRegistrationViewController"));
    add("IOSXT014", kNewInput);
    add("IOSXT015", region ? kChooseHospital : QStringLiteral("FollowCenterViewController"));
    none("IOSXT016");
    add("IOSXT017", QStringLiteral("VolunteerClinicViewController"));
    add("IOSXT024", region ? QStringLiteral("MyRegistrationViewController")
                           : QStringLiteral("SingleHosMyRegistrationViewController"));
    add("IOSXT025", kNews);
    add("IOSXT027", QStringLiteral("MedicationReminderListViewController"));
    // For example, IOSXT018 opens the news screen on the single-hospital home, is an empty entry
    // on MoreServices and is absent on the region home.
    if (!region) {
        if (more)
            none("IOSXT018");
        else
            add("IOSXT018", kNews);
        none("IOSXT019");
        none("IOSXT020");
        add("IOSXT021", QStringLiteral("ProfessionalViewController"));
        none("IOSXT023");
        // IF_HOS_SHOW is read only here, at build time; any nonzero integer picks the expenses
        // screen.
        add("IOSXT026", parameter(parameters, "IF_HOS_SHOW") != 0
                            ? QStringLiteral("HospitalizationExpensesViewController")
                            : QStringLiteral("HospitalizationInformationViewController"));
        add("IOSXT028", QStringLiteral("PhysicalExaminationNoteViewController"));
        add("IOSXT029", QStringLiteral("PhysicalExaminationOrdersViewController"));
        add("IOSXT030", QStringLiteral("PhysicalExaminationReportListViewController"));
        add("IOSXT032", QStringLiteral("PharmacyServiceViewController"));
    }

    // These sign-in codes are shared by all screens; IOSXT026 and IOSXT030 are added only on the
    // screens where their table entries exist.
    for (const char *code :
         {"IOSXT005", "IOSXT010", "IOSXT012", "IOSXT013", "IOSXT014", "IOSXT015", "IOSXT024", "IOSXT027"})
        m_signIn.insert(QLatin1String(code));
    if (!region)
        m_signIn.insert(QStringLiteral("IOSXT026"));
    if (more)
        m_signIn.insert(QStringLiteral("IOSXT030"));
}

bool FunctionTileTable::isWebAddress(const QString &address)
{
    return WebAddress::isWebAddress(QUrl(address.trimmed()));
}

FunctionTileTable::Action FunctionTileTable::dispatch(const SingleHospitalFunc &tile, const Tap &tap,
                                                      const ScreenExists &exists) const
{
    Action action;
    if (m_screen == Screen::RegionHome && tile.isFiller())
        return action;

    // The label is set before the open check, so NoData and web actions carry it too; MoreServices
    // records no label.
    if (m_screen != Screen::MoreServices) {
        static const QHash<QString, QString> labels{
            {QStringLiteral("IOSXT001"), QStringLiteral("手机挂号到挂号须知页面(event)")},
            {QStringLiteral("IOSXT002"), QStringLiteral("智能导诊到挂号须知页面(event)")},
            {QStringLiteral("IOSXT009"), QStringLiteral("科室医生到挂号须知页面(event)")},
        };
        action.statisticsLabel = labels.value(tile.functionCode);
    }

    if (!tile.isOpen()) {
        action.kind = Action::Kind::NoData;
        return action;
    }

    // Type 2 opens a web page and type 1 a screen from the table; any other type gives Nothing.
    const int type = tile.functionTypeValue();
    if (type == 2) {
        // Only web pages: any other scheme from the service opens nothing.
        if (!isWebAddress(tile.url))
            return action;
        if (!exists(kWeb)) {
            action.kind = Action::Kind::NoData;
            return action;
        }
        action.kind = Action::Kind::Open;
        action.className = kWeb;
        action.setsTitle = true;
        action.title = tile.functionTitle;
        action.properties.insert(QStringLiteral("strWebAdd"), tile.url.trimmed());
        return action;
    }
    if (type != 1)
        return action;

    const QString entryName = entry(tile.functionCode);
    // Existence is checked before sign-in, so a signed-out user is never sent to sign in for a
    // tile that would then show no data.
    if (entryName.isEmpty() || !exists(entryName)) {
        action.kind = Action::Kind::NoData;
        return action;
    }
    if (needsSignIn(tile.functionCode) && !tap.signedIn()) {
        action.kind = Action::Kind::SignIn;
        return action;
    }

    // target can pick a different class from the table entry, for example by CLINIC_MODE for
    // IOSXT005, so existence is checked again here. A MedicationNoticeCheck is not rechecked.
    Action open = target(tile, tap);
    open.statisticsLabel = action.statisticsLabel;
    if (open.kind == Action::Kind::Open && !exists(open.className)) {
        open.kind = Action::Kind::NoData;
        open.className.clear();
        open.properties.clear();
    }
    return open;
}

FunctionTileTable::Action FunctionTileTable::target(const SingleHospitalFunc &tile, const Tap &tap) const
{
    const QString &code = tile.functionCode;
    const bool region = m_screen == Screen::RegionHome;
    Action action;
    action.kind = Action::Kind::Open;
    action.className = entry(code);
    action.setsTitle = true;
    action.title = tile.functionTitle;

    if (code == QLatin1String("IOSXT027") && !region) {
        action.kind = Action::Kind::MedicationNoticeCheck;
        action.hosId = tap.hosId;
        action.psnId = tap.psnId;
        return action;
    }
    // CLINIC_MODE comes from the tap's parameters. Mode 2 gives diagnosis with singleHosOrArea 1
    // on the region home and inter-diagnosis elsewhere. Mode 1 gives the settlement list if
    // IF_MEDI_SHOW is nonzero, otherwise diagnosis. Any other mode keeps the table entry.
    if (code == QLatin1String("IOSXT005")) {
        const int mode = parameter(tap.parameters, "CLINIC_MODE");
        if (mode == 2) {
            if (region) {
                action.className = kDiagnosis;
                action.properties.insert(QStringLiteral("singleHosOrArea"), 1);
            } else {
                action.className = kInterDiagnosis;
            }
        } else if (mode == 1) {
            action.className = parameter(tap.parameters, "IF_MEDI_SHOW") != 0 ? kSettlementList : kDiagnosis;
        }
        return action;
    }
    if (code == QLatin1String("IOSXT025") || (region && code == QLatin1String("IOSXT004"))) {
        action.className = kNews;
        action.properties.insert(QStringLiteral("fuctionCode"), code);
        return action;
    }
    // The chooser gets no title and a fromTag enum wrapped in a QVariant: HospitalGuide for
    // IOSXT003, FollowUp for IOSXT015.
    if (region && (code == QLatin1String("IOSXT003") || code == QLatin1String("IOSXT015"))) {
        action.className = kChooseHospital;
        action.setsTitle = false;
        action.title.clear();
        action.properties.insert(QStringLiteral("fromTag"),
                                 QVariant::fromValue(code == QLatin1String("IOSXT003")
                                                         ? HospitalChoice::FromTag::HospitalGuide
                                                         : HospitalChoice::FromTag::FollowUp));
        return action;
    }
    // This checks the resolved class, so any region code that maps to kNewInput, here IOSXT014,
    // gets singleHosOrArea 1.
    if (region && action.className == kNewInput)
        action.properties.insert(QStringLiteral("singleHosOrArea"), 1);
    return action;
}

QJsonObject FunctionTileTable::medicationNoticeArgs(const Action &check)
{
    return {{QStringLiteral("hosId"), check.hosId},
            {QStringLiteral("typeFlag"), QStringLiteral("2")},
            {QStringLiteral("psnId"), check.psnId}};
}

// Keeps the check's reminder-list class, title and ids unless the notice must be signed. In that
// case the notice screen replaces the class, the title is no longer set, and the properties are
// replaced by the notice's three fields.
FunctionTileTable::Action FunctionTileTable::afterMedicationNotice(const Action &check, const HospitalText &notice)
{
    Action open = check;
    open.kind = Action::Kind::Open;
    if (notice.mustSign()) {
        open.className = QStringLiteral("MedicationReminderNoticeViewController");
        open.setsTitle = false;
        open.properties = {{QStringLiteral("content"), notice.content},
                           {QStringLiteral("mimeType"), notice.mimeType},
                           {QStringLiteral("ifSign"), notice.ifSign}};
    }
    return open;
}
