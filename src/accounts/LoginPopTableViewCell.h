#pragma once

#include "platform/ui/TableCellDelegate.h"

// The rows of the sign-in screen's drop-down list: one remembered user name
// each, painted with a button that deletes it (the table reports its tap).
class LoginPopTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;
    static QString reuseIdentifier() { return QStringLiteral("LoginPopTableViewCell"); }

    explicit LoginPopTableViewCell(QObject *parent = nullptr);

    // What a remembered name's row shows under each role.
    static QVariant data(const QString &userName, int role);
};
