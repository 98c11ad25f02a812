#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "registration/models/DocInfoModel.h"

// An expert of the expert lists, painted: the photo ("NoPhoto" until it
// arrives), the name, the title and the speciality. 90 points; a blank row
// (no Qt::DisplayRole) is 44 points and shows nothing.
class ProfessionalDoctorTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { JobRole = Qt::UserRole + 1, IntroRole, PhotoRole };

    explicit ProfessionalDoctorTableViewCell(QObject *parent = nullptr);

    // An expert of a department's experts: the title is docTitle.
    static QVariant expertRow(const DocInfoModel &doctor, int role);
    // A doctor found by text: the title is docTitleName; an entry without
    // any field is the blank row of a search without results.
    static QVariant searchResultRow(const DocInfoModel &doctor, int role);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
