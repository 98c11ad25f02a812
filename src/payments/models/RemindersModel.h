#pragma once

#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

struct AskedRecord;

// Dunning notice of a hospital stay (102203), amounts and dates as the service sends them.
class RemindersModel
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString temporaryPay MEMBER temporaryPay)
    Q_PROPERTY(QString totalCost MEMBER totalCost)
    Q_PROPERTY(QString medicareCost MEMBER medicareCost)
    Q_PROPERTY(QString payableCost MEMBER payableCost)
    Q_PROPERTY(QString prepaidCost MEMBER prepaidCost)
    Q_PROPERTY(QString deadline MEMBER deadline)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString sickRoom MEMBER sickRoom)
    Q_PROPERTY(QString bedNo MEMBER bedNo)
    Q_PROPERTY(QString createDate MEMBER createDate)
    Q_PROPERTY(QString hosId MEMBER hosId)
public:
    bool operator==(const RemindersModel &) const = default;

    // The notice asked: an answer without the amount it asks for (missing,
    // empty, no amount) is none, as is one that is no object or that the
    // model refuses. The answer names no day: the amount must be the day's
    // its row showed (asked's "temporaryPay"), else it is another notice.
    static std::optional<RemindersModel> from(const QJsonValue &answer, const AskedRecord &asked);

    // The amounts with two decimals, the four costs with the unit 元; one
    // that is no amount shows none.
    QString temporaryPayText() const;
    QString totalCostText() const;
    QString medicareCostText() const;
    QString payableCostText() const;
    QString prepaidCostText() const;
    // "（截至yyyy年MM月dd日 HH:mm）" from a "yyyy/MM/dd HH:mm:ss" deadline; empty
    // when there is none or it does not parse.
    QString deadlineText() const;
    // "yyyy-MM-dd HH:mm" from a "yyyy/MM/dd HH:mm:ss" creation date, else empty.
    QString createDateText() const;

    QString temporaryPay;
    QString totalCost;
    QString medicareCost;
    QString payableCost;
    QString prepaidCost;
    QString deadline;
    QString hosName;
    QString sickRoom;
    QString bedNo;
    QString createDate;
    QString hosId;
};
