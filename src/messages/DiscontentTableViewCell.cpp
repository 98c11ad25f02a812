/*
 * Gives the base row its own chosen and unchosen marks, and no tint.
 */
#include "messages/DiscontentTableViewCell.h"

DiscontentTableViewCell::DiscontentTableViewCell(QObject *parent)
    : EvaluateTableViewCell(QStringLiteral(":/images/ICON_Chosed.svg"), QStringLiteral(":/images/ICON_Chose.svg"),
                            false, parent)
{ }
