#pragma once

#include "registration/models/SingleRegistration.h"

#include <QList>
#include <QMetaType>

// Answer of the registration record lists (100901, 100902); an answer without list is refused.
class RegistrationModel
{
    Q_GADGET
    Q_PROPERTY(QList<SingleRegistration> list MEMBER list)
public:
    bool operator==(const RegistrationModel &) const = default;

    QList<SingleRegistration> list;
};
