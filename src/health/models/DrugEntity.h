#pragma once

#include <QMetaType>
#include <QString>

// Element of the health file's lists: one drug of the last three months.
class DrugEntity
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString drugCode MEMBER drugCode)
    Q_PROPERTY(QString drugName MEMBER drugName)
public:
    bool operator==(const DrugEntity &) const = default;

    int id = 0;
    QString drugCode;
    QString drugName;
};

Q_DECLARE_METATYPE(DrugEntity)
