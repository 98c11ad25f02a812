#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The page the map view writes around the map vendor's script: a map centred
// on the destination at zoom 15 and, by mode, the places of a keyword within
// a radius of it (with their list under the map), or a driving or walking
// route from a start point to it. The page is the same whichever script
// address it loads.
class MapPage
{
public:
    enum class Mode { MapOnly, NearbyPlaces, DrivingRoute, WalkingRoute };

    struct State
    {
        bool isPOI = false;
        bool isDrivingRoute = false;
        bool isWalkingRoute = false;
        bool isShowPOIList = false;
        QString keyword;
        QString radius;
    };

    // The first mode whose flag is set, in the order nearby, driving, walking.
    static Mode modeOf(const State &state);
    // "75" while nearby places are shown with their list, else "100".
    static QString mapScale(const State &state);
    // Both texts are finite decimal numbers, longitude within ±180 and
    // latitude within ±90; nothing else reaches a page.
    static bool isValidDestination(const QString &longitude, const QString &latitude);
    // The start point of a route as a script expression (six decimals).
    static QString startPoint(double longitude, double latitude);
    // The script address: the vendor's "/api" with the version and the key.
    static QUrl scriptAddress(const QUrl &scriptHost, const QString &key);

    // The page, or nothing when the destination is not valid.
    static std::optional<QString> write(const State &state, const QString &longitude, const QString &latitude,
                                        const QString &startPoint, const QUrl &script);
};
