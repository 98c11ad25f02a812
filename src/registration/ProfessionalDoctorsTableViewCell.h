#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "registration/models/ExpertWeek.h"

// The row of an open department group in the experts' week: its experts as
// tiles, four to a line, on a light grey ground with a line along the
// bottom. Its section headers are the groups with their arrows.
class ProfessionalDoctorsTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { DoctorsRole = Qt::UserRole + 1 };

    explicit ProfessionalDoctorsTableViewCell(QObject *parent = nullptr);

    // What the row of a group's experts shows, for the week's model.
    static QVariant rowData(const QList<ExpertWeek::Entry> &experts, int role);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
