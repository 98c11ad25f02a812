#pragma once

#include "accounts/LoginTableViewCellDelegate.h"
#include "platform/ui/TableCellDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <QString>
#include <QVariant>

// A row of the older sign-in list: the user's round picture, a stored user
// id and a button that deletes it. The table reports the button's tap;
// DeleteUser passes it on to the delegate.
class LoginTableViewCell : public TableCellDelegate, public DelegateHolder<LoginTableViewCellDelegate>
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 50;
    static constexpr int kPictureRadius = 18;

    explicit LoginTableViewCell(QObject *parent = nullptr);

    // What a stored user id's row shows under each role.
    static QVariant data(const QString &userId, int role);
    void DeleteUser(int row);
};
