/*
 * A banner record as a Qt gadget with text properties; href goes through a getter and setter
 * instead of a member. The class info marks every property "*" as optional.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One banner of the region (300101).
class SingleAttachment
{
    // Q_GADGET supplies the staticMetaObject through which these properties are read and written
    // by name.
    Q_GADGET
    Q_PROPERTY(QString attachmentFormat MEMBER attachmentFormat)
    Q_PROPERTY(QString attachmentName MEMBER attachmentName)
    Q_PROPERTY(QString attachmentPath MEMBER attachmentPath)
    Q_PROPERTY(QString attachmentSize MEMBER attachmentSize)
    Q_PROPERTY(QString attachmentType MEMBER attachmentType)
    Q_PROPERTY(QString href READ getHref WRITE setHref)
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString sysCode MEMBER sysCode)
    Q_CLASSINFO("optional", "*")
public:
    QString attachmentFormat;
    QString attachmentName;
    QString attachmentPath;
    QString attachmentSize;
    QString attachmentType;
    QString orderNo;
    QString sysCode;

    // Whether href was never set or set to a null string, reading gives "", never a null QString;
    // setHref keeps the value as given.
    QString getHref() const { return m_href.isNull() ? QStringLiteral("") : m_href; }
    void setHref(const QString &value) { m_href = value; }

    bool operator==(const SingleAttachment &) const = default;

private:
    QString m_href;
};

Q_DECLARE_METATYPE(SingleAttachment)
