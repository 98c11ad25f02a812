#pragma once

#include "platform/ui/TableCellDelegate.h"

// The row of an open department group in the experts' week: its experts as
// tiles, four to a line, on a light grey ground with a line along the
// bottom. Its section headers are the groups with their arrows.
class ProfessionalDoctorsTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { DoctorsRole = Qt::UserRole + 1 };

    explicit ProfessionalDoctorsTableViewCell(QObject *parent = nullptr);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
