#include "hospitals/TileOpener.h"

#include "accounts/NewLoginViewController.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AutoHide.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"

bool TileOpener::screenExists(const QString &className)
{
    return !className.isEmpty() && ScreenRegistry::shared().contains(className);
}

void TileOpener::showNoData()
{
    auto *alert = new AlertView(QString(), FunctionTileTable::noDataMessage());
    AutoHide::setWithMessage(alert, FunctionTileTable::noDataMessage(), FunctionTileTable::kNoDataSeconds);
    alert->show();
}

ViewController *TileOpener::create(const FunctionTileTable::Action &action)
{
    ViewController *vc = ScreenRegistry::shared().create(action.className, action.properties);
    if (vc && action.setsTitle)
        vc->setTitle(action.title);
    return vc;
}

ViewController *TileOpener::perform(const FunctionTileTable::Action &action, ViewController *from,
                                    NewLoginViewControllerDelegate *loginDelegate)
{
    using Kind = FunctionTileTable::Action::Kind;
    if (!action.statisticsLabel.isEmpty())
        StatisticsClient::shared().beginEvent(FunctionTileTable::statisticsEvent(), action.statisticsLabel);
    switch (action.kind) {
    case Kind::Nothing:
    case Kind::MedicationNoticeCheck:
        return nullptr;
    case Kind::NoData:
        showNoData();
        return nullptr;
    case Kind::SignIn:
        NewLoginViewController::presentLogin(from, loginDelegate);
        return nullptr;
    case Kind::Open:
        break;
    }
    NavigationController *nav = from ? from->navigationController() : nullptr;
    ViewController *vc = nav ? create(action) : nullptr;
    if (!vc) {
        showNoData();
        return nullptr;
    }
    nav->pushViewController(vc, true);
    return vc;
}
