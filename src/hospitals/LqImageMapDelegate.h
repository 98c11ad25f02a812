#pragma once

#include <QtGlobal>

class LqImageMapView;

// Hears which area of an image map the user tapped.
class LqImageMapDelegate
{
public:
    virtual ~LqImageMapDelegate() = default;
    virtual void imageMapView(LqImageMapView *mapView, quint64 didSelectMapArea) = 0;
};
