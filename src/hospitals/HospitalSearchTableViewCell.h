#pragma once

#include "hospitals/models/SingleHospital.h"
#include "platform/ui/TableCellDelegate.h"

// A hospital row of the hospital choice, painted: picture, name, grade badge
// and a white cover that dims a hospital that cannot be chosen.
class HospitalSearchTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 90;
    enum Role { LevelRole = Qt::UserRole + 1, PhotoRole, DimmedRole };

    explicit HospitalSearchTableViewCell(QObject *parent = nullptr);

    // What a hospital's row shows under each role.
    static QVariant data(const SingleHospital &hospital, bool dimmed, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
