#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The head row of an overview section: the title in white on grey, an arrow on the right.
class MyHealthGrayHeadTableViewCell
{
public:
    static QString reuseIdentifier() { return QStringLiteral("GeneralGrayCell"); }
    static void paint(QPainter *painter, const QRect &rect, const QString &title);
};
