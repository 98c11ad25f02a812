#include "accounts/LoginTableViewCell.h"

#include "accounts/AccountForm.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QIcon>

LoginTableViewCell::LoginTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("LoginTableViewCell"));
    setRowHeight(kRowHeight);
}

QVariant LoginTableViewCell::data(const QString &userId, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return userId;
    case Qt::DecorationRole: {
        static const QIcon picture(AccountForm::roundPicture(QStringLiteral(":/images/PlaceholderImage-head.svg"),
                                                             2 * kPictureRadius, kPictureRadius));
        return picture;
    }
    case Qt::FontRole:
        return Theme::systemFont(15);
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::DeleteButton);
    default:
        return QVariant();
    }
}

void LoginTableViewCell::DeleteUser(int row)
{
    if (LoginTableViewCellDelegate *d = m_delegate.get())
        d->clickDeleteUser(row);
}
