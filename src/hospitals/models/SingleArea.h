/*
 * One child division as a Qt gadget whose three text fields are properties reachable by name,
 * registered as a metatype for QVariant.
 */
#pragma once

#include <QMetaType>
#include <QString>

// A division below a division of the region (300102).
class SingleArea
{
    Q_GADGET
    Q_PROPERTY(QString divisionCode MEMBER divisionCode)
    Q_PROPERTY(QString divisionName MEMBER divisionName)
    Q_PROPERTY(QString divisionType MEMBER divisionType)
public:
    QString divisionCode;
    QString divisionName;
    QString divisionType;
    bool operator==(const SingleArea &) const = default;
};

Q_DECLARE_METATYPE(SingleArea)
