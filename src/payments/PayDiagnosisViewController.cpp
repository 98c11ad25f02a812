/*
 * The settlement pay desk: order() packs the order id, the settlement's hospital and its total for
 * the state query.
 */
#include "payments/PayDiagnosisViewController.h"

PayDiagnosisViewController::PayDiagnosisViewController(QWidget *parent) : PayDeskViewController(parent)
{
    setObjectName(QStringLiteral("PayDiagnosisViewController"));
}

PayDeskQuery::Order PayDiagnosisViewController::order() const
{
    PayDeskQuery::Order order;
    order.platOrderId = m_platOrderIdStr;
    order.hosId = m_hosId;
    order.totalCost = m_totalCostStr;
    return order;
}
