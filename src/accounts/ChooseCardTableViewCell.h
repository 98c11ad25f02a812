#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QString>

class SingleCard;

// One patient card of the chooser, drawn as a card: the type name, the
// hospital and the number, with a tick on the default card.
class ChooseCardTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 110;
    static QString reuseIdentifier() { return QStringLiteral("cellCard"); }

    enum Role {
        CardHospitalNameRole = Qt::UserRole + 1, // cardHospitalNameLabel
        CardNumberRole,                          // cardNumberLabel
        CardBackImageRole,                       // "image_selected" or "image_unselected"
    };

    explicit ChooseCardTableViewCell(QObject *parent = nullptr);

    // What a card's row shows under each role (display: cardTypeLabel).
    static QVariant data(const SingleCard &card, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
