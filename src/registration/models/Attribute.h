/*
 * A Q_GADGET value of three text properties, code, flag and name, compared member by member.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One value of a search attribute.
class Attribute
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString flag MEMBER flag)
    Q_PROPERTY(QString name MEMBER name)
public:
    bool operator==(const Attribute &) const = default;

    QString code;
    QString flag;
    QString name;
};
