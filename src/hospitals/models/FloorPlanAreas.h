#pragma once

#include <QByteArray>
#include <QStringList>

// The zones of a parking plan from its XML description: every "Area"
// element, at any depth, in document order, with its "Points", "Title" and
// "Code". An area without points or without a title is left out, so the
// three lists stay parallel and a zone's id is its place among those kept.
class FloorPlanAreas
{
public:
    static FloorPlanAreas parse(const QByteArray &xml);

    QStringList humanPoint;
    QStringList humanTitle;
    QStringList humanCode;
};
