#pragma once

#include "messages/EvaluateTableViewCell.h"

// A reason of dissatisfaction: several may be ticked, none is tinted.
class DiscontentTableViewCell : public EvaluateTableViewCell
{
    Q_OBJECT
public:
    explicit DiscontentTableViewCell(QObject *parent = nullptr);
};
