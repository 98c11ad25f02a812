#pragma once

#include <QString>
#include <QStringList>

// The nearby-place keyword and radius the user chose last: shared by every
// map page of the process and kept when a page goes away.
class MapSearchChoice
{
public:
    // "餐饮", "超市" or "酒店" by the keyword button's tag (1001 to 1003);
    // another tag keeps the keyword.
    static void chooseKeywordByTag(int tag);
    static QString keyword();
    // The radius row 0, 1 or 2: "1000", "2000" or "5000" metres.
    static void chooseRadiusRow(int row);
    static QString radius();
    // The row labels of the radius panel, and the label of the current radius.
    static QStringList radiusLabels();
    static QString radiusLabel();

    // Back to "餐饮" and "1000", as at the start of the process.
    static void resetForTesting();
};
