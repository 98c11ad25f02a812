/*
 * Keeps the order fields the opener sets and hands them to PayDeskViewController as a
 * PayDeskQuery::Order, with the kind derived from that same order.
 */
#include "payments/ChinaBankWebViewController.h"

ChinaBankWebViewController::ChinaBankWebViewController(QWidget *parent) : PayDeskViewController(parent)
{
    setObjectName(QStringLiteral("ChinaBankWebViewController"));
}

PayDeskQuery::Order ChinaBankWebViewController::order() const
{
    PayDeskQuery::Order order;
    order.orderId = m_orderId;
    order.platCheckupId = m_platCheckupId;
    order.costDic = m_costDic;
    order.hosId = m_hosId;
    return order;
}

PayDeskQuery::Kind ChinaBankWebViewController::kind() const
{
    // The kind is worked out from the same order the state query uses.
    return PayDeskQuery::kindOf(order(), false);
}
