/*
 * Registers the payment screen classes with the shared ScreenRegistry in one call, all fifteen of
 * them into the same registry. A screen class not listed here is not registered by this call, so a
 * new payment screen needs its own line here to be known through it.
 */
#include "payments/PaymentScreens.h"

#include "payments/ChinaBankWebViewController.h"
#include "payments/DiagnosisSettlementViewController.h"
#include "payments/InterDiagnosisPaymentDetailViewController.h"
#include "payments/InterDiagnosisPaymentListViewController.h"
#include "payments/InterDiagnosisPaymentViewController.h"
#include "payments/HospitalChecklistViewController.h"
#include "payments/HospitalizationExpensesDetailViewController.h"
#include "payments/HospitalizationExpensesViewController.h"
#include "payments/HospitalizationInformationViewController.h"
#include "payments/HospitalizationRemindersViewController.h"
#include "payments/PayDiagnosisViewController.h"
#include "payments/PaymentViewController.h"
#include "payments/QRcodeViewController.h"
#include "payments/SettleDetailViewController.h"
#include "payments/SettlementListViewController.h"
#include "platform/ui/ScreenRegistry.h"

void PaymentScreens::registerAll()
{
    ScreenRegistry &registry = ScreenRegistry::shared();
    registry.registerClass<PaymentViewController>();
    registry.registerClass<ChinaBankWebViewController>();
    registry.registerClass<PayDiagnosisViewController>();
    registry.registerClass<QRcodeViewController>();
    registry.registerClass<DiagnosisSettlementViewController>();
    registry.registerClass<SettlementListViewController>();
    registry.registerClass<SettleDetailViewController>();
    registry.registerClass<InterDiagnosisPaymentViewController>();
    registry.registerClass<InterDiagnosisPaymentListViewController>();
    registry.registerClass<InterDiagnosisPaymentDetailViewController>();
    registry.registerClass<HospitalizationInformationViewController>();
    registry.registerClass<HospitalizationExpensesViewController>();
    registry.registerClass<HospitalizationExpensesDetailViewController>();
    registry.registerClass<HospitalizationRemindersViewController>();
    registry.registerClass<HospitalChecklistViewController>();
}
