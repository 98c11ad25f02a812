#pragma once

#include "common/BaseViewController.h"

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

class LeaveWordView;

// Words for the doctor of a registration order: five fixed questions whose
// answers go to the platform (101701) and are read back (101702). With
// ifSubmit 0 the screen only shows what was left.
class LeaveWordViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId)
    Q_PROPERTY(QString hosId READ hosId WRITE setHosId)
    Q_PROPERTY(int ifSubmit READ ifSubmit WRITE setIfSubmit)
public:
    explicit LeaveWordViewController(QWidget *parent = nullptr);

    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &orderId) { m_orderId = orderId; }
    QString hosId() const { return m_hosId; }
    void setHosId(const QString &hosId) { m_hosId = hosId; }
    int ifSubmit() const { return m_ifSubmit; }
    void setIfSubmit(int ifSubmit) { m_ifSubmit = ifSubmit; }

    static QStringList questions();
    static QString thanksText();
    // The five entries sent for these answers, stamped with the time of sending.
    static QJsonArray messageList(const QStringList &answers, const QDateTime &now);

    void viewDidLoad() override;
    void submit();
    QList<LeaveWordView *> questionViews() const { return m_views; }

private:
    void loadAnswers();
    QStringList answers() const;

    QString m_orderId;
    QString m_hosId;
    int m_ifSubmit = 0;
    QList<LeaveWordView *> m_views;
};
