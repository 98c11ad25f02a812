#pragma once

#include "platform/ui/TableCellDelegate.h"

// A row of the more screen: its title and a disclosure mark, the separator
// from edge to edge.
class MoreTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;

    explicit MoreTableViewCell(QObject *parent = nullptr);

    static QVariant data(const QString &title, int role);
};
