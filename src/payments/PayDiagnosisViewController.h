#pragma once

#include "payments/PayDeskViewController.h"

// The pay desk of a settlement's charges. Its page has no bridge: only back
// leaves it.
class PayDiagnosisViewController : public PayDeskViewController
{
    Q_OBJECT
    Q_PROPERTY(QString webPayUrlString READ webPayUrlString WRITE setWebPayUrlString)
    Q_PROPERTY(QString platOrderIdStr READ platOrderIdStr WRITE setPlatOrderIdStr)
    Q_PROPERTY(QString hosId READ hosId WRITE setHosId)
    Q_PROPERTY(QString totalCostStr READ totalCostStr WRITE setTotalCostStr)
public:
    explicit PayDiagnosisViewController(QWidget *parent = nullptr);

    QString webPayUrlString() const { return m_webPayUrlString; }
    void setWebPayUrlString(const QString &url) { m_webPayUrlString = url; }
    QString platOrderIdStr() const { return m_platOrderIdStr; }
    void setPlatOrderIdStr(const QString &id) { m_platOrderIdStr = id; }
    // The settlement's own hospital, for the state query.
    QString hosId() const { return m_hosId; }
    void setHosId(const QString &hosId) { m_hosId = hosId; }
    // The settlement's total as its detail got it, by which its answer is told.
    QString totalCostStr() const { return m_totalCostStr; }
    void setTotalCostStr(const QString &total) { m_totalCostStr = total; }

protected:
    PayDeskQuery::Kind kind() const override { return PayDeskQuery::Kind::Settlement; }
    PayDeskQuery::Order order() const override;
    QString address() const override { return m_webPayUrlString; }
    void setAddress(const QString &address) override { m_webPayUrlString = address; }
    bool hasBridge() const override { return false; }

private:
    QString m_webPayUrlString;
    QString m_platOrderIdStr;
    QString m_hosId;
    QString m_totalCostStr;
};
