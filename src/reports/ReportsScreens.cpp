#include "reports/ReportsScreens.h"

#include "platform/ui/ScreenRegistry.h"
#include "reports/CodeScannerViewController.h"
#include "reports/InspectionReportsViewController.h"
#include "reports/MyReportsViewController.h"
#include "reports/NewInputViewController.h"
#include "reports/TestReportsViewController.h"

void ReportsScreens::registerAll()
{
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<NewInputViewController>();
    registry.registerClass<MyReportsViewController>();
    registry.registerClass<CodeScannerViewController>();
    registry.registerClass<InspectionReportsViewController>();
    registry.registerClass<TestReportsViewController>();
}
