#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QString>

// A plain row with a title on the left and its text on the right.
class InfoTxtTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static QString reuseIdentifier() { return QStringLiteral("InfoTxtTableViewCell"); }

    struct Row
    {
        QString title;
        QString text;
    };

    explicit InfoTxtTableViewCell(QObject *parent = nullptr);

    // What a row shows under each role.
    static QVariant data(const Row &row, int role);
};
