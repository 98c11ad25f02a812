/*
 * Maps a half-day code to its display name; codes outside 1 to 5 yield a null QString.
 */
#include "registration/models/HalfDay.h"

QString HalfDay::name(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("上午");
    case 2:
        return QStringLiteral("下午");
    case 3:
        return QStringLiteral("白天");
    case 4:
        return QStringLiteral("晚上");
    case 5:
        return QStringLiteral("昼夜");
    default:
        return QString();
    }
}
