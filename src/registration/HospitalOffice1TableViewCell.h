#pragma once

#include "platform/ui/TableCellDelegate.h"

// A department group of the department choice's first list: grey until it
// is the chosen group, which turns white with a mark and black text.
class HospitalOffice1TableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { SelectedRole = Qt::UserRole + 1 };

    explicit HospitalOffice1TableViewCell(QObject *parent = nullptr);

    // What a group's row shows: its name, and whether it is the chosen group.
    static QVariant rowData(const QString &name, bool selected, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
