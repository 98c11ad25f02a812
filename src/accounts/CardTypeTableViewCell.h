#pragma once

#include "accounts/models/CardTypeRow.h"
#include "platform/ui/TableCellDelegate.h"

#include <QString>

// The card-type chooser's rows: a card picture and the type's name, under
// white hospital headers that open and close their section.
class CardTypeTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 44;
    static QString reuseIdentifier() { return QStringLiteral("CardTypeTableViewCell"); }

    explicit CardTypeTableViewCell(QObject *parent = nullptr);

    static QVariant data(const CardTypeRow &type, int role);
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
