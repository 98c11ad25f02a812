#pragma once

#include "platform/ui/TableCellDelegate.h"

// A queue entry: the number called now beside the patient's own number,
// department and doctor, the time line, the hospital (region build) and
// when the state was taken. Empty numbers and a missing hospital collapse
// their lines; each row is drawn from its own entry only.
class MyLineNumberTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { EntryRole = Qt::UserRole + 1 };

    explicit MyLineNumberTableViewCell(bool singleHospitalBuild, QObject *parent = nullptr);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    bool m_singleHospitalBuild;
};
