#include "app/ReachableScreen.h"

#include "app/DemoService.h"

#include "accounts/AddCardViewController.h"
#include "accounts/PatientInfoViewController.h"
#include "accounts/SetPwdViewController.h"
#include "accounts/models/AddCard.h"
#include "app/AppMain.h"
#include "common/PayAddress.h"
#include "core/ChosenHospital.h"
#include "health/AddSlowAndPastViewController.h"
#include "health/ChangeHealthBasicInfoViewController.h"
#include "health/HealthHistoryViewController.h"
#include "health/MyHealthViewController.h"
#include "health/PrescribeDetailViewController.h"
#include "health/SingleHistoryViewController.h"
#include "health/TreatmentDetailViewController.h"
#include "health/models/HealthOverview.h"
#include "health/models/HistoryEntryForm.h"
#include "health/models/HistoryEntryList.h"
#include "hospitals/FloorPlanResources.h"
#include "hospitals/HomeViewController.h"
#include "hospitals/MeBarViewController.h"
#include "hospitals/PharmacyServiceViewController.h"
#include "hospitals/RegionHomeViewController.h"
#include "hospitals/models/HospitalFunction.h"
#include "messages/MedicationReminderDetailViewController.h"
#include "messages/MyMessageViewController.h"
#include "messages/models/DrugReminderList.h"
#include "messages/models/MedicationReminderRules.h"
#include "messages/models/StoredMessage.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/PayDiagnosisViewController.h"
#include "payments/QRcodeViewController.h"
#include "payments/models/OutpatientChargeRules.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/ScreenRegistry.h"
#include "registration/CertificateViewController.h"
#include "registration/ChooseRegistrationNumViewController.h"
#include "registration/ChooseRegistrationTimeViewController.h"
#include "registration/DoctorViewController.h"
#include "registration/InfoViewController.h"
#include "reports/PhysicalExaminationChooseDateViewController.h"
#include "reports/PhysicalExaminationInfoViewController.h"
#include "reports/models/CheckupPackageDetail.h"
#include "sandbox-service/FixtureStore.h"

#include <QJsonArray>
#include <QSet>
#include <gtest/gtest.h>

namespace {

template <typename T>
ReachableScreen pushed()
{
    return {QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; }};
}

// A screen its opener pushes after setting what it shows, opened that way.
template <typename T>
ReachableScreen pushedAs(const QString &as, std::function<void(T *)> prepare)
{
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
    return {name + u'_' + as, [name, properties, title] {
                ViewController *screen = ScreenRegistry::shared().create(name, properties());
                if (screen && !title.isNull())
                    screen->setTitle(title);
                return screen;
            }};
}

ReachableScreen opened(const QString &name, const QString &as, const QVariantMap &properties,
                       const QString &title = QString())
{
    return opened(
        name, as, [properties] { return properties; }, title);
}

// The data of the demo's answer to funcode for these arguments.
QJsonValue demoData(const QString &funcode, const QJsonObject &args = {})
{
    QJsonObject answer;
    EXPECT_EQ(DemoService::fixtures().answer(funcode, args, Clock::nowMSecs(), &answer), FixtureStore::Lookup::Found)
        << funcode.toStdString();
    return answer.value(QStringLiteral("data"));
}

HealthOverview demoOverview()
{
    return HealthOverview::from(
               demoData(QStringLiteral("101520"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
        .value_or(HealthOverview());
}

// The department the registration screens choose before they open a doctor or a list.
void chooseDemoDepartment()
{
    ChosenHospital::chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
}

// The health file's histories, each opened by the overview's row of its title.
void addHistories(std::vector<ReachableScreen> &out)
{
    const QList<std::pair<QString, QString>> histories = {{QStringLiteral("Allergy"), HealthOverview::allergyTitle()},
                                                          {QStringLiteral("Past"), HealthOverview::pastTitle()},
                                                          {QStringLiteral("Chronic"), HealthOverview::chronicTitle()}};
    for (const auto &[kind, title] : histories) {
        out.push_back(pushedAs<HealthHistoryViewController>(kind, [title](HealthHistoryViewController *history) {
            history->setTitle(title);
            history->setHealthTag(title == HealthOverview::pastTitle() ? 2 : 1);
        }));
    }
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
    for (const auto &[as, kind] : kinds) {
        out.push_back(pushedAs<AddSlowAndPastViewController>(as, [kind](AddSlowAndPastViewController *editor) {
            editor->setFromTag(kind);
            editor->setEditTag(HistoryEditor::EditTag::Add);
            editor->setTitle(HistoryEntryForm::title(kind, HistoryEditor::EditTag::Add));
        }));
    }
    out.push_back(pushedAs<AddSlowAndPastViewController>(
        QStringLiteral("ToChangeAnAllergy"), [](AddSlowAndPastViewController *editor) {
            const QList<HistoryEntry> entries =
                HistoryEntryList::from(
                    demoData(QStringLiteral("101501"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
                    .value_or(HistoryEntryList())
                    .entries;
            editor->setFromTag(HistoryEditor::FromTag::Allergy);
            editor->setEditTag(HistoryEditor::EditTag::Edit);
            editor->setTitle(HistoryEntryForm::title(HistoryEditor::FromTag::Allergy, HistoryEditor::EditTag::Edit));
            if (!entries.isEmpty())
                editor->setHistoryDic(entries.last());
        }));
    out.push_back(pushedAs<AddSlowAndPastViewController>(
        QStringLiteral("ToDescribeADisease"), [](AddSlowAndPastViewController *editor) {
            editor->setFromTag(HistoryEditor::FromTag::Chronic);
            editor->setEditTag(HistoryEditor::EditTag::AddToDisease);
            editor->setSlowName(QStringLiteral("高血压"));
            editor->setTitle(
                HistoryEntryForm::title(HistoryEditor::FromTag::Chronic, HistoryEditor::EditTag::AddToDisease));
        }));
    out.push_back(pushedAs<ChangeHealthBasicInfoViewController>(
        QStringLiteral("FromTheOverview"),
        [](ChangeHealthBasicInfoViewController *editor) { editor->setInfoDic(demoOverview().basicInfo()); }));
}

void addAccountForms(std::vector<ReachableScreen> &out)
{
    out.push_back(opened(QStringLiteral("AddCardViewController"), QStringLiteral("ToAddOnTheService"),
                         {{QStringLiteral("fromTag"), QVariant::fromValue(AddCard::FromTag::AddOnService)}},
                         QStringLiteral("选择绑定账号")));
    out.push_back(pushedAs<AddCardViewController>(QStringLiteral("ForAPatientsForm"), [](AddCardViewController *add) {
        add->setFromTag(AddCard::FromTag::ReturnToDelegate);
    }));
    out.push_back(pushedAs<PatientInfoViewController>(QStringLiteral("ToAdd"), [](PatientInfoViewController *form) {
        form->setFromTag(PatientInfoViewController::FromTag::Add);
        form->setTitle(QStringLiteral("添加就诊人"));
    }));
    out.push_back(pushedAs<PatientInfoViewController>(QStringLiteral("ToChange"), [](PatientInfoViewController *form) {
        const QJsonArray patients =
            demoData(QStringLiteral("100216"), {{QStringLiteral("psnId"), QStringLiteral("880001")}})
                .toObject()
                .value(QStringLiteral("relevantPatienList"))
                .toArray();
        form->setFromTag(PatientInfoViewController::FromTag::Edit);
        form->setDicRelation(patients.first().toObject().toVariantMap());
        form->setTitle(QStringLiteral("就诊人信息"));
    }));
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
    out.push_back(opened(QStringLiteral("NewResetPswViewController"), QStringLiteral("AfterTheCode"),
                         {{QStringLiteral("userName"), QStringLiteral("13800138000")},
                          {QStringLiteral("verifyCode"), QStringLiteral("123456")}}));
}

// The pay desks, each of an order as its detail opens it, with the page the
// hospital's pay address gives.
void addPayDesks(std::vector<ReachableScreen> &out)
{
    out.push_back(
        pushedAs<ChinaBankWebViewController>(QStringLiteral("ForARegistration"), [](ChinaBankWebViewController *desk) {
            const QString order = QStringLiteral("GH202612150001");
            desk->setUrlStr(PayAddress::registration(PayAddress::base(), order).toString(QUrl::FullyEncoded));
            desk->setOrderId(order);
            desk->setHosId(QStringLiteral("1001"));
        }));
    out.push_back(
        pushedAs<ChinaBankWebViewController>(QStringLiteral("ForACharge"), [](ChinaBankWebViewController *desk) {
            const QJsonArray charges =
                demoData(QStringLiteral("102101"), {{QStringLiteral("source"), QStringLiteral("1")},
                                                    {QStringLiteral("payState"), QStringLiteral("1")}})
                    .toObject()
                    .value(QStringLiteral("result"))
                    .toObject()
                    .value(QStringLiteral("medicalCostList"))
                    .toArray()
                    .first()
                    .toObject()
                    .value(QStringLiteral("difDeptList"))
                    .toArray();
            const VisitRecord visit{QStringLiteral("中医心病科"), QStringLiteral("邓文"),
                                    QStringLiteral("8"),          QStringLiteral("T20261211001"),
                                    QStringLiteral("20261211"),   QStringLiteral("P1002001")};
            const ChargeRecord charge =
                OutpatientChargeRules::chargeRecord(visit, ChargeRow::from(charges.first().toObject()), 0);
            desk->setCostDic(charge);
            desk->setUrlStr(
                PayAddress::charge(PayAddress::base(), charge.charge.platOrderId).toString(QUrl::FullyEncoded));
        }));
    out.push_back(opened(QStringLiteral("ChinaBankWebViewController"), QStringLiteral("ForACheckup"), [] {
        const QString checkup = QStringLiteral("TJ202612120001");
        return QVariantMap{
            {QStringLiteral("urlStr"), PayAddress::checkup(PayAddress::base(), checkup).toString(QUrl::FullyEncoded)},
            {QStringLiteral("platCheckupId"), checkup},
            {QStringLiteral("hosId"), QStringLiteral("1001")}};
    }));
    out.push_back(
        pushedAs<PayDiagnosisViewController>(QStringLiteral("ForASettlement"), [](PayDiagnosisViewController *desk) {
            const QString order = QStringLiteral("S202612100001");
            desk->setPlatOrderIdStr(order);
            desk->setWebPayUrlString(PayAddress::charge(PayAddress::base(), order).toString(QUrl::FullyEncoded));
        }));
    // The code to show at the hospital's machine, of a registration and of a charge.
    out.push_back(pushedAs<QRcodeViewController>(QStringLiteral("ForARegistration"), [](QRcodeViewController *qr) {
        qr->setTitle(QStringLiteral("挂号详情"));
        qr->setQrValue(QStringLiteral("GH202612120005|示范市第一人民医院|心血管内科|王建国"));
        qr->setStrPrint(QStringLiteral("请在医院自助机扫描二维码取号"));
    }));
    out.push_back(pushedAs<QRcodeViewController>(QStringLiteral("ForACharge"), [](QRcodeViewController *qr) {
        qr->setTitle(QStringLiteral("门诊缴费"));
        qr->setQrValue(QStringLiteral("MZJF|S202612010004|56.80"));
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
    out.push_back(pushedAs<DoctorViewController>(QStringLiteral("ForASchedule"), [](DoctorViewController *doctor) {
        chooseDemoDepartment();
        doctor->setDocId(QStringLiteral("D100111"));
        doctor->setCategor(QStringLiteral("2"));
        doctor->setGhRegType(1);
        doctor->setDocName(QStringLiteral("王建国"));
        doctor->setSchId(QStringLiteral("SD100111"));
    }));
    out.push_back(opened(QStringLiteral("ChooseDoctorViewController"), QStringLiteral("ForAType"), [] {
        chooseDemoDepartment();
        return QVariantMap{{QStringLiteral("ghRegType"), 1}};
    }));
    // The report form of the hospital's home and of the region's.
    out.push_back(opened(QStringLiteral("NewInputViewController"), QStringLiteral("ForTheHospital"),
                         {{QStringLiteral("singleHosOrArea"), 0}}, QStringLiteral("我的报告")));
    out.push_back(opened(QStringLiteral("NewInputViewController"), QStringLiteral("ForTheRegion"),
                         {{QStringLiteral("singleHosOrArea"), 1}}, QStringLiteral("报告查询")));
    out.push_back(pushedAs<PhysicalExaminationInfoViewController>(
        QStringLiteral("ForAPackage"), [](PhysicalExaminationInfoViewController *form) {
            form->setDicDetail(
                CheckupPackageDetail::from(
                    demoData(QStringLiteral("102403"), {{QStringLiteral("packageCode"), QStringLiteral("P001")}}))
                    .value_or(CheckupPackageDetail()));
        }));
}

void addHospitalAndMessages(std::vector<ReachableScreen> &out)
{
    out.push_back(opened(QStringLiteral("MainImageViewController"), QStringLiteral("ForAFloor"),
                         {{QStringLiteral("floorName"), QStringLiteral("B1")}}, QStringLiteral("B1")));
    out.push_back(opened(
        QStringLiteral("ContentImageViewController"), QStringLiteral("ForAZone"),
        {{QStringLiteral("imgName"), FloorPlanResources::zonePictureName(QStringLiteral("B1"), QStringLiteral("A区"))}},
        QStringLiteral("B1-A区")));
    // A web tile of the demo's home, and the pharmacy's drug catalogue.
    out.push_back(
        opened(QStringLiteral("HomeWebViewController"), QStringLiteral("ForAWebTile"),
               {{QStringLiteral("strWebAdd"), QStringLiteral("http://127.0.0.1:18444/pages/health-wiki.html")}},
               QStringLiteral("健康百科")));
    out.push_back(opened(
        QStringLiteral("HomeWebViewController"), QStringLiteral("ForTheDrugCatalogue"),
        [] {
            return QVariantMap{
                {QStringLiteral("strWebAdd"), PharmacyServiceViewController::drugCatalogueAddress().toString()}};
        },
        QStringLiteral("药品目录")));
    out.push_back(opened(QStringLiteral("MoreServiceViewController"), QStringLiteral("FromTheHome"), [] {
        const HospitalFunction tiles = HospitalFunction::from(
            demoData(QStringLiteral("300106"), {{QStringLiteral("hosId"), QStringLiteral("1001")},
                                                {QStringLiteral("mode"), QStringLiteral("1")}}));
        return QVariantMap{{QStringLiteral("arrCollectionView"),
                            QVariant::fromValue(HomeViewController::moreServiceTiles(tiles.list))}};
    }));
    // The hospital's notice on medication reminders, as the reminder tile's check gives it.
    out.push_back(opened(QStringLiteral("MedicationReminderNoticeViewController"), QStringLiteral("ForTheNotice"), [] {
        const QJsonObject notice =
            demoData(QStringLiteral("10040401"), {{QStringLiteral("typeFlag"), QStringLiteral("2")}}).toObject();
        return QVariantMap{{QStringLiteral("content"), notice.value(QStringLiteral("content")).toString()},
                           {QStringLiteral("mimeType"), notice.value(QStringLiteral("mimeType")).toString()},
                           {QStringLiteral("ifSign"), notice.value(QStringLiteral("ifSign")).toString()}};
    }));
    out.push_back(pushedAs<MedicationReminderDetailViewController>(
        QStringLiteral("ForAReminder"), [](MedicationReminderDetailViewController *detail) {
            const QList<DrugReminder> reminders =
                DrugReminderList::from(
                    demoData(QStringLiteral("102301"), {{QStringLiteral("psnId"), QStringLiteral("880001")}}))
                    .value_or(DrugReminderList())
                    .drugReminderList;
            if (!reminders.isEmpty())
                detail->setData(
                    MedicationReminderRules::fromReminderEntry(reminders.first(), ChosenHospital::hosName()));
        }));
    // A feedback reply of the message store, as the demo's push gave it.
    StoredMessage reply;
    reply.read = QStringLiteral("1");
    reply.date = QStringLiteral("1797042000000");
    reply.notificationBody = QStringLiteral("您好，您反馈的挂号页面偶尔打不开的问题已经修复，感谢您的宝贵意见！");
    reply.operateTime = QStringLiteral("1797041880000");
    reply.userContent = QStringLiteral("挂号页面有时候打不开，一直在加载，请尽快处理。");
    out.push_back(opened(QStringLiteral("FeedBackDetailViewController"), QStringLiteral("ForAReply"),
                         {{QStringLiteral("contentDic"), QVariant::fromValue(reply)}}));
}

} // namespace

std::vector<ReachableScreen> ReachableScreen::all()
{
    AppMain::registerAll();
    // Screens their openers give what to show: only as they are opened.
    std::vector<ReachableScreen> asOpened;
    addHistories(asOpened);
    addAccountForms(asOpened);
    addPayDesks(asOpened);
    addRegistrationAndReports(asOpened);
    addHospitalAndMessages(asOpened);
    QSet<QString> neverBare;
    for (const ReachableScreen &screen : asOpened)
        neverBare << screen.className();

    QStringList names = ScreenRegistry::shared().classNames();
    names.sort();
    std::vector<ReachableScreen> out;
    for (const QString &name : names)
        if (!neverBare.contains(name))
            out.push_back({name, [name] { return ScreenRegistry::shared().create(name); }});
    out.push_back(pushed<HomeViewController>());
    out.push_back(pushed<RegionHomeViewController>());
    out.push_back(pushed<MeBarViewController>());
    out.push_back(pushed<MyHealthViewController>());
    out.push_back(pushed<SingleHistoryViewController>());
    out.push_back(pushed<TreatmentDetailViewController>());
    out.push_back(pushed<PrescribeDetailViewController>());
    out.push_back(pushed<MyMessageViewController>());
    out.push_back(pushed<CertificateViewController>());
    out.push_back(pushed<InfoViewController>());
    out.push_back(pushed<ChooseRegistrationNumViewController>());
    out.push_back(pushed<ChooseRegistrationTimeViewController>());
    out.push_back(pushed<PhysicalExaminationChooseDateViewController>());
    out.insert(out.end(), asOpened.begin(), asOpened.end());
    return out;
}
