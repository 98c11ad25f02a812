/*
 * Keeps the last chosen keyword and radius in one function-local static, so every caller in the
 * process reads and changes the same pair. Choosing by an unknown tag or row leaves the old value
 * in place.
 */
#include "hospitals/MapSearchChoice.h"

namespace {

struct MapSearchValues
{
    QString keyword = QStringLiteral("餐饮");
    QString radius = QStringLiteral("1000");
};

MapSearchValues &mapSearchValues()
{
    static MapSearchValues values;
    return values;
}

const QStringList &mapRadiusValues()
{
    static const QStringList values{QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("5000")};
    return values;
}

} // namespace

void MapSearchChoice::chooseKeywordByTag(int tag)
{
    static const QStringList keywords{QStringLiteral("餐饮"), QStringLiteral("超市"), QStringLiteral("酒店")};
    // Tag 1001 gives index 0 ("餐饮") and 1003 gives 2; 1000 or 1004 falls outside and changes
    // nothing.
    const int index = tag - 1001;
    if (index >= 0 && index < keywords.size())
        mapSearchValues().keyword = keywords.at(index);
}

QString MapSearchChoice::keyword()
{
    return mapSearchValues().keyword;
}

void MapSearchChoice::chooseRadiusRow(int row)
{
    if (row >= 0 && row < mapRadiusValues().size())
        mapSearchValues().radius = mapRadiusValues().at(row);
}

QString MapSearchChoice::radius()
{
    return mapSearchValues().radius;
}

QStringList MapSearchChoice::radiusLabels()
{
    return {QStringLiteral("1公里"), QStringLiteral("2公里"), QStringLiteral("5公里")};
}

QString MapSearchChoice::radiusLabel()
{
    // The radius's position in the value list picks the label at that position, e.g. "2000" at 1
    // gives "2公里"; a radius not in the list gives -1, and value() falls back to the first label.
    return radiusLabels().value(int(mapRadiusValues().indexOf(radius())), radiusLabels().first());
}

void MapSearchChoice::resetForTesting()
{
    mapSearchValues() = MapSearchValues();
}
