#pragma once

#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

struct AskedRecord;

// One registration order of the signed-in user, as the service sends it.
// The service sends both "syscode" and "sysCode"; they are kept apart.
class SingleRegistration
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    // "operator" is a C++ keyword.
    Q_CLASSINFO("keys", "operator_=operator")
    Q_PROPERTY(QString ampm MEMBER ampm)
    Q_PROPERTY(QString appointmentChannel MEMBER appointmentChannel)
    Q_PROPERTY(QString appointmentDate MEMBER appointmentDate)
    Q_PROPERTY(QString appointmentNumber MEMBER appointmentNumber)
    Q_PROPERTY(QString appointmentTime MEMBER appointmentTime)
    Q_PROPERTY(QString categor MEMBER categor)
    Q_PROPERTY(QString categorName MEMBER categorName)
    Q_PROPERTY(QString channel MEMBER channel)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString numNo MEMBER numNo)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString fee MEMBER fee)
    Q_PROPERTY(QString hisResult MEMBER hisResult)
    Q_PROPERTY(QString hosDeptId MEMBER hosDeptId)
    Q_PROPERTY(QString deptId MEMBER deptId)
    Q_PROPERTY(QString hosDocId MEMBER hosDocId)
    Q_PROPERTY(QString docId MEMBER docId)
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString hosCode MEMBER hosCode)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString hosOrderId MEMBER hosOrderId)
    Q_PROPERTY(QString idCard MEMBER idCard)
    Q_PROPERTY(QString medicalCard MEMBER medicalCard)
    Q_PROPERTY(QString medicalCardType MEMBER medicalCardType)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString notifyState MEMBER notifyState)
    Q_PROPERTY(QString operator_ MEMBER operator_)
    Q_PROPERTY(QString orderId MEMBER orderId)
    Q_PROPERTY(QString ifEvaluate MEMBER ifEvaluate)
    Q_PROPERTY(QString ifAlreadyEvaluate MEMBER ifAlreadyEvaluate)
    Q_PROPERTY(QString orderStatus MEMBER orderStatus)
    Q_PROPERTY(QString psnId MEMBER psnId)
    Q_PROPERTY(QString registerType MEMBER registerType)
    Q_PROPERTY(QString schId MEMBER schId)
    Q_PROPERTY(QString syscode MEMBER syscode)
    Q_PROPERTY(QString sysCode MEMBER sysCode)
    Q_PROPERTY(QString takePassword MEMBER takePassword)
    Q_PROPERTY(QString judgeDate MEMBER judgeDate)
    Q_PROPERTY(QString clinicNotice MEMBER clinicNotice)
    Q_PROPERTY(QString qrCode MEMBER qrCode)
    Q_PROPERTY(QString qrValue MEMBER qrValue)
    Q_PROPERTY(QString serverTime MEMBER serverTime)
public:
    bool operator==(const SingleRegistration &) const = default;

    // The order asked, as the order answer (100903) sends it: an answer
    // without its status, its kind (registerType), its fee or the order's id
    // (missing, empty, no whole number, no amount), or naming another order,
    // is none (the service no longer knows the order); so is one that is no
    // object.
    static std::optional<SingleRegistration> from(const QJsonValue &answer, const AskedRecord &asked);

    // The order's state, orderStatus read as a state (StateValue): none when
    // the service sent none, or no whole number, never 0.
    std::optional<int> state() const;

    QString ampm;
    QString appointmentChannel;
    QString appointmentDate;
    QString appointmentNumber;
    QString appointmentTime;
    QString categor;
    QString categorName;
    QString channel;
    QString createTime;
    QString deptName;
    QString numNo;
    QString phone;
    QString docName;
    QString fee;
    QString hisResult;
    QString hosDeptId;
    QString deptId;
    QString hosDocId;
    QString docId;
    QString hosId;
    QString hosCode;
    QString hosName;
    QString hosOrderId;
    QString idCard;
    QString medicalCard;
    QString medicalCardType;
    QString name;
    QString notifyState;
    QString operator_;
    QString orderId;
    QString ifEvaluate;
    QString ifAlreadyEvaluate;
    QString orderStatus;
    QString psnId;
    QString registerType;
    QString schId;
    QString syscode;
    QString sysCode;
    QString takePassword;
    QString judgeDate;
    QString clinicNotice;
    QString qrCode;
    QString qrValue;
    QString serverTime;
};
