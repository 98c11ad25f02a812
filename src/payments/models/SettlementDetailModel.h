#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>

// A settled charge in the service's older shape. The settlement screens read
// the detail answer as it comes; this model is kept for that shape only.
class SettlementDetailModel
{
    Q_GADGET
    Q_CLASSINFO("optional", "orderTimeList")
    Q_PROPERTY(QString totalcost MEMBER totalcost)
    Q_PROPERTY(QString patname MEMBER patname)
    Q_PROPERTY(QString accounttype MEMBER accounttype)
    Q_PROPERTY(QString accountid MEMBER accountid)
    Q_PROPERTY(QString paystate MEMBER paystate)
    Q_PROPERTY(QString createtime MEMBER createtime)
    Q_PROPERTY(QVariantList orderTimeList MEMBER orderTimeList)
public:
    bool operator==(const SettlementDetailModel &) const = default;

    QString totalcost;
    QString patname;
    QString accounttype;
    QString accountid;
    QString paystate;
    QString createtime;
    QVariantList orderTimeList;
};

Q_DECLARE_METATYPE(SettlementDetailModel)
