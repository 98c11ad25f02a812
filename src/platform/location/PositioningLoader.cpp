#include "platform/location/PositioningLoader.h"

#include "platform/foundation/OnDemandLibrary.h"
#include "platform/location/PositioningEngine.h"

#include <QtDebug>

namespace {

OnDemandLibrary &library()
{
    static OnDemandLibrary positioning(QStringLiteral("libpc_positioning_engine.so"));
    return positioning;
}

} // namespace

std::unique_ptr<LocationSource> PositioningLoader::createSource()
{
    QString error;
    const auto create =
        reinterpret_cast<PositioningSourceFunction>(library().resolve(PC_POSITIONING_SOURCE_SYMBOL, &error));
    if (!create) {
        // A screen may ask again and again (the map, whenever it locates): said once.
        static bool warned = false;
        if (!warned)
            qWarning("positioning unavailable: %s", qPrintable(error));
        warned = true;
        return nullptr;
    }
    return std::unique_ptr<LocationSource>(create());
}

bool PositioningLoader::isLoaded()
{
    return library().isLoaded();
}
