#pragma once

#include "messages/LocalRegistrationRemindTableViewCell.h"

// A visit reminder: the same row as a registration reminder.
class LocalVisitDocTableViewCell : public LocalRegistrationRemindTableViewCell
{
    Q_OBJECT
public:
    explicit LocalVisitDocTableViewCell(QObject *parent = nullptr) : LocalRegistrationRemindTableViewCell(parent) { }
};
