#pragma once

#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

struct AskedRecord;

// One inspection report: the answer of 101002 and the row the report list hands on.
// Its two dates are normalised whenever they are assigned, so every decoded
// report holds them as yyyy/MM/dd or "未知".
class CheckReportModel
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_CLASSINFO("keys", "des=description")
    Q_CLASSINFO("content", "des,diagnosis,suggest") // the report's findings, at any length
    Q_PROPERTY(QString actNumber MEMBER actNumber)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString des MEMBER des)
    Q_PROPERTY(QString diagnosis MEMBER diagnosis)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString part MEMBER part)
    Q_PROPERTY(QString regTime READ regTime WRITE setRegTime)
    Q_PROPERTY(QString repCode MEMBER repCode)
    Q_PROPERTY(QString repId MEMBER repId)
    Q_PROPERTY(QString repName MEMBER repName)
    Q_PROPERTY(QString repTime READ repTime WRITE setRepTime)
    Q_PROPERTY(QString suggest MEMBER suggest)
public:
    bool operator==(const CheckReportModel &) const = default;

    // The report asked, as its answer (101002) sends it: an answer without
    // the report's id, or naming another report, is none; so is one that is
    // no object, or that the model refuses.
    static std::optional<CheckReportModel> from(const QJsonValue &answer, const AskedRecord &asked);

    // yyyyMMdd... -> yyyy/MM/dd; shorter or absent text -> "未知". Digits are not checked.
    static QString handleTimeFormat(const QString &text);

    QString regTime() const { return m_regTime; }
    void setRegTime(const QString &value) { m_regTime = handleTimeFormat(value); }
    QString repTime() const { return m_repTime; }
    void setRepTime(const QString &value) { m_repTime = handleTimeFormat(value); }

    QString actNumber;
    QString deptName;
    QString des;
    QString diagnosis;
    QString docName;
    QString part;
    QString repCode;
    QString repId;
    QString repName;
    QString suggest;

private:
    QString m_regTime;
    QString m_repTime;
};
