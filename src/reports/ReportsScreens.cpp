/*
 * Makes every report screen class known to the shared screen registry.
 */
#include "reports/ReportsScreens.h"

#include "platform/ui/ScreenRegistry.h"
#include "reports/CodeScannerViewController.h"
#include "reports/InspectionReportsViewController.h"
#include "reports/MyReportsViewController.h"
#include "reports/NewInputViewController.h"
#include "reports/PhysicalExaminationDetailViewController.h"
#include "reports/PhysicalExaminationInfoViewController.h"
#include "reports/PhysicalExaminationNoteViewController.h"
#include "reports/PhysicalExaminationOrdersDetailViewController.h"
#include "reports/PhysicalExaminationOrdersViewController.h"
#include "reports/PhysicalExaminationReportDetailViewController.h"
#include "reports/PhysicalExaminationReportListViewController.h"
#include "reports/PhysicalExaminationViewController.h"
#include "reports/SearchPhysicalExaminationViewController.h"
#include "reports/TestReportsViewController.h"

void ReportsScreens::registerAll()
{
    // Registers fourteen classes on the one shared registry. A class that is not listed here
    // cannot be found by its name there. Adding a report screen means adding its include and a
    // line below.
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<NewInputViewController>();
    registry.registerClass<MyReportsViewController>();
    registry.registerClass<CodeScannerViewController>();
    registry.registerClass<InspectionReportsViewController>();
    registry.registerClass<TestReportsViewController>();
    registry.registerClass<PhysicalExaminationNoteViewController>();
    registry.registerClass<PhysicalExaminationViewController>();
    registry.registerClass<PhysicalExaminationDetailViewController>();
    registry.registerClass<PhysicalExaminationInfoViewController>();
    registry.registerClass<PhysicalExaminationOrdersViewController>();
    registry.registerClass<PhysicalExaminationOrdersDetailViewController>();
    registry.registerClass<PhysicalExaminationReportListViewController>();
    registry.registerClass<PhysicalExaminationReportDetailViewController>();
    registry.registerClass<SearchPhysicalExaminationViewController>();
}
