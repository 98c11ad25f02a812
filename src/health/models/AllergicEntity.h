/*
 * Holds one allergy record as a Q_GADGET, with its id, code and name exposed as properties,
 * member-wise equality, and a registered metatype.
 */
#pragma once

#include <QMetaType>
#include <QString>

// Element of the health file's lists: one allergy record.
class AllergicEntity
{
    Q_GADGET
    Q_CLASSINFO("optional", "anaphylactogenCode")
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString anaphylactogenCode MEMBER anaphylactogenCode)
    Q_PROPERTY(QString anaphylactogenName MEMBER anaphylactogenName)
public:
    bool operator==(const AllergicEntity &) const = default;

    int id = 0;
    QString anaphylactogenCode;
    QString anaphylactogenName;
};

Q_DECLARE_METATYPE(AllergicEntity)
