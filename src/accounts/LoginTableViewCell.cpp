/*
 * Delegate for the older sign-in list. It reuses the drop-down row's roles for everything except
 * the picture, and forwards a delete tap, by row, to its weak delegate.
 */
#include "accounts/LoginTableViewCell.h"

#include "accounts/LoginPopTableViewCell.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QIcon>

LoginTableViewCell::LoginTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("LoginTableViewCell"));
    setRowHeight(kRowHeight);
}

QVariant LoginTableViewCell::data(const QString &userId, int role)
{
    if (role != Qt::DecorationRole)
        return LoginPopTableViewCell::data(userId, role);
    // Built once on the first call and shared by every row: the placeholder SVG, rounded to a
    // 36-pixel square with radius 18.
    static const QIcon picture(
        SvgImage::rounded(QStringLiteral(":/images/PlaceholderImage-head.svg"), 2 * kPictureRadius, kPictureRadius));
    return picture;
}

void LoginTableViewCell::DeleteUser(int row)
{
    // A delegate that is already gone is skipped rather than called.
    if (LoginTableViewCellDelegate *d = m_delegate.get())
        d->clickDeleteUser(row);
}
