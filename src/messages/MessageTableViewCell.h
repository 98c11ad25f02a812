#pragma once

#include "messages/MessageCentreRules.h"
#include "platform/ui/TableCellDelegate.h"

// A category row of the message centre, painted: icon with the unread badge
// on its upper right corner, title, newest message text and its date.
class MessageTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 65;
    enum Role { ImageRole = Qt::UserRole + 1, BodyRole, DateRole, BadgeRole };

    explicit MessageTableViewCell(QObject *parent = nullptr);

    static QVariant data(const MessageCentreRules::Entry &entry, int role);
    // Where the icon lies in a row.
    static QRect iconRect(const QRect &row);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
