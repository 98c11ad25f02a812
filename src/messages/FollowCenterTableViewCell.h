#pragma once

#include "platform/ui/TableCellDelegate.h"

// A row of the survey menu: the survey picture, its title and the arrow.
class FollowCenterTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    explicit FollowCenterTableViewCell(QObject *parent = nullptr);

    // What a survey's row shows under each role.
    static QVariant data(const QString &title, int role);
};
