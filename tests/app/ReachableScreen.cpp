#include "app/ReachableScreen.h"

#include "app/AppMain.h"
#include "health/AddSlowAndPastViewController.h"
#include "health/ChangeHealthBasicInfoViewController.h"
#include "health/HealthHistoryViewController.h"
#include "health/MyHealthViewController.h"
#include "health/PrescribeDetailViewController.h"
#include "health/SingleHistoryViewController.h"
#include "health/TreatmentDetailViewController.h"
#include "hospitals/HomeViewController.h"
#include "hospitals/MeBarViewController.h"
#include "hospitals/RegionHomeViewController.h"
#include "messages/MedicationReminderDetailViewController.h"
#include "messages/MyMessageViewController.h"
#include "platform/ui/ScreenRegistry.h"
#include "registration/CertificateViewController.h"
#include "registration/ChooseRegistrationNumViewController.h"
#include "registration/ChooseRegistrationTimeViewController.h"
#include "registration/InfoViewController.h"
#include "reports/PhysicalExaminationChooseDateViewController.h"

namespace {

template <typename T>
ReachableScreen pushed()
{
    return {QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; }};
}

// A screen that asks nothing until its opener has said what to show, opened as that opener does.
ReachableScreen opened(const QString &name, const QString &as, const QVariantMap &properties)
{
    return {name + u'_' + as, [name, properties] { return ScreenRegistry::shared().create(name, properties); }};
}

} // namespace

std::vector<ReachableScreen> ReachableScreen::all()
{
    AppMain::registerAll();
    QStringList names = ScreenRegistry::shared().classNames();
    names.sort();
    std::vector<ReachableScreen> out;
    for (const QString &name : names)
        out.push_back({name, [name] { return ScreenRegistry::shared().create(name); }});
    out.push_back(pushed<HomeViewController>());
    out.push_back(pushed<RegionHomeViewController>());
    out.push_back(pushed<MeBarViewController>());
    out.push_back(pushed<MyHealthViewController>());
    out.push_back(pushed<HealthHistoryViewController>());
    out.push_back(pushed<SingleHistoryViewController>());
    out.push_back(pushed<TreatmentDetailViewController>());
    out.push_back(pushed<PrescribeDetailViewController>());
    out.push_back(pushed<ChangeHealthBasicInfoViewController>());
    out.push_back(pushed<AddSlowAndPastViewController>());
    out.push_back(pushed<MyMessageViewController>());
    out.push_back(pushed<MedicationReminderDetailViewController>());
    out.push_back(pushed<CertificateViewController>());
    out.push_back(pushed<InfoViewController>());
    out.push_back(pushed<ChooseRegistrationNumViewController>());
    out.push_back(pushed<ChooseRegistrationTimeViewController>());
    out.push_back(pushed<PhysicalExaminationChooseDateViewController>());
    out.push_back(opened(QStringLiteral("DoctorViewController"), QStringLiteral("ForADoctor"),
                         {{QStringLiteral("docId"), QStringLiteral("D1001")},
                          {QStringLiteral("deptId"), QStringLiteral("1001")},
                          {QStringLiteral("ghRegType"), 1}}));
    out.push_back(opened(QStringLiteral("ChooseDoctorViewController"), QStringLiteral("ForAType"),
                         {{QStringLiteral("ghRegType"), 1}}));
    // Each history kind, opened as the health file opens it.
    const QList<std::pair<QString, QString>> histories = {{QStringLiteral("Allergy"), QStringLiteral("过敏史")},
                                                          {QStringLiteral("Past"), QStringLiteral("既往史")},
                                                          {QStringLiteral("Chronic"), QStringLiteral("慢病史")},
                                                          {QStringLiteral("Drug"), QStringLiteral("近期药物")}};
    for (const auto &[kind, title] : histories) {
        out.push_back({QStringLiteral("HealthHistoryViewController_") + kind, [title] {
                           auto *history = new HealthHistoryViewController;
                           history->setTitle(title);
                           history->setHealthTag(title == QStringLiteral("既往史") ? 2 : 1);
                           return history;
                       }});
    }
    return out;
}
