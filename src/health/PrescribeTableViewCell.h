#pragma once

#include "platform/ui/TableCellDelegate.h"

// The rows of a prescription: "Rp", then one row per drug with its name,
// strength (the package size, 规格) and quantity, and route, frequency and dose.
class PrescribeTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role {
        LabelNameRole = Qt::UserRole + 1,
        LabelAmountRole,
        LabelTimesRole,
    };
    static constexpr int kRpHeight = 45;
    static constexpr int kDrugHeight = 75;
    static QString reuseIdentifier() { return QStringLiteral("prescribeCell"); }

    explicit PrescribeTableViewCell(QObject *parent = nullptr);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
