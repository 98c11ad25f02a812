#pragma once

#include "registration/models/Attribute.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One group of values of one attribute of the area-wide doctor search.
class Search
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString attributeName MEMBER attributeName)
    Q_PROPERTY(QString attributeType MEMBER attributeType)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QList<Attribute> attributeList MEMBER attributeList)
public:
    bool operator==(const Search &) const = default;

    QString attributeName;
    QString attributeType;
    QString displayName;
    QList<Attribute> attributeList;
};
