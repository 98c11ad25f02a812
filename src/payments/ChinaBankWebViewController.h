#pragma once

#include "payments/PayDeskViewController.h"
#include "payments/models/ChargeRecord.h"

// The pay desk of a registration order, a by-date outpatient charge or a
// checkup order, by what the opener set. The page may close it by calling
// "iosBack" until back was pressed.
class ChinaBankWebViewController : public PayDeskViewController
{
    Q_OBJECT
    Q_PROPERTY(QString urlStr READ urlStr WRITE setUrlStr)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId)
    Q_PROPERTY(QString platCheckupId READ platCheckupId WRITE setPlatCheckupId)
    Q_PROPERTY(ChargeRecord costDic READ costDic WRITE setCostDic)
    Q_PROPERTY(QString hosId READ hosId WRITE setHosId)
public:
    explicit ChinaBankWebViewController(QWidget *parent = nullptr);

    QString urlStr() const { return m_urlStr; }
    void setUrlStr(const QString &urlStr) { m_urlStr = urlStr; }
    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &orderId) { m_orderId = orderId; }
    QString platCheckupId() const { return m_platCheckupId; }
    void setPlatCheckupId(const QString &id) { m_platCheckupId = id; }
    ChargeRecord costDic() const { return m_costDic; }
    void setCostDic(const ChargeRecord &costDic) { m_costDic = costDic; }
    // The order's own hospital, for the state query.
    QString hosId() const { return m_hosId; }
    void setHosId(const QString &hosId) { m_hosId = hosId; }

protected:
    PayDeskQuery::Kind kind() const override;
    PayDeskQuery::Order order() const override;
    QString address() const override { return m_urlStr; }
    void setAddress(const QString &address) override { m_urlStr = address; }
    bool hasBridge() const override { return true; }

private:
    QString m_urlStr;
    QString m_orderId;
    QString m_platCheckupId;
    ChargeRecord m_costDic;
    QString m_hosId;
};
