/*
 * Carries out a tile table action. perform begins the statistics event, then handles the Nothing,
 * medication-notice, no-data and sign-in kinds itself. For Open, it creates the screen through
 * ScreenRegistry and pushes it on the caller's navigation controller. checkMedicationNotice puts
 * off the push until call 10040401 answers. Whenever no screen can be made, the "暂无数据" notice is
 * shown instead.
 */
#include "hospitals/TileOpener.h"

#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"

bool TileOpener::screenExists(const QString &className)
{
    // An empty name is refused before the registry is asked.
    return !className.isEmpty() && ScreenRegistry::shared().contains(className);
}

FunctionTileTable::Tap TileOpener::currentTap()
{
    return {Session::psnId(), ChosenHospital::hosId(), KQConfigure::parameters()};
}

void TileOpener::showNoData()
{
    BaseViewController::appNotice(FunctionTileTable::noDataMessage(), FunctionTileTable::kNoDataSeconds);
}

ViewController *TileOpener::create(const FunctionTileTable::Action &action)
{
    ViewController *vc = ScreenRegistry::shared().create(action.className, action.properties);
    // The title is set only when the action asks for it; otherwise the screen keeps its own.
    if (vc && action.setsTitle)
        vc->setTitle(action.title);
    return vc;
}

ViewController *TileOpener::perform(const FunctionTileTable::Action &action, ViewController *from,
                                    NewLoginViewControllerDelegate *loginDelegate)
{
    using Kind = FunctionTileTable::Action::Kind;
    // The event begins before the kind is examined, so a labelled Nothing or NoData tap is counted
    // too.
    if (!action.statisticsLabel.isEmpty())
        StatisticsClient::shared().beginEvent(FunctionTileTable::statisticsEvent(), action.statisticsLabel);
    switch (action.kind) {
    case Kind::Nothing:
        return nullptr;
    case Kind::MedicationNoticeCheck:
        checkMedicationNotice(action, from);
        return nullptr;
    case Kind::NoData:
        showNoData();
        return nullptr;
    case Kind::SignIn:
        SignInGate::presentSignIn(from, loginDelegate);
        return nullptr;
    case Kind::Open:
        break;
    }
    NavigationController *nav = from ? from->navigationController() : nullptr;
    // With no source screen or no navigation controller, nothing is created and the user sees the
    // no-data notice.
    ViewController *vc = nav ? create(action) : nullptr;
    if (!vc) {
        showNoData();
        return nullptr;
    }
    nav->pushViewController(vc, true);
    return vc;
}

void TileOpener::checkMedicationNotice(const FunctionTileTable::Action &action, ViewController *from)
{
    auto *screen = qobject_cast<BaseViewController *>(from);
    // Nothing is asked without a base screen in a navigation stack, since the answer would have
    // nowhere to be pushed.
    if (!screen || !screen->navigationController())
        return;
    // The user stays and may tap again; without an answer the toast says why nothing opened.
    screen->api()
        .call<HospitalText>(QStringLiteral("10040401"), FunctionTileTable::medicationNoticeArgs(action),
                            RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .success([screen, action](const HospitalText &notice) {
            // The action and the notice together choose the next screen. push takes ownership, and
            // a null result shows the no-data notice.
            std::unique_ptr<ViewController> vc(create(FunctionTileTable::afterMedicationNotice(action, notice)));
            if (!vc)
                showNoData();
            else
                screen->push(std::move(vc));
        });
}
