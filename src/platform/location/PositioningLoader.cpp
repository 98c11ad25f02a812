/*
 * Looks up the positioning library's creation entry point and builds a LocationSource from it,
 * passing the app's own distance rule; a null entry gives no source.
 */
#include "platform/location/PositioningLoader.h"

#include "platform/foundation/OnDemandLibrary.h"
#include "platform/location/GeoDistance.h"
#include "platform/location/PositioningEngine.h"

namespace {

OnDemandLibrary &library()
{
    // A function-local static, created on the first call and then shared by createSource and
    // isLoaded.
    static OnDemandLibrary positioning(QStringLiteral("libpc_positioning_engine.so"), "positioning");
    return positioning;
}

} // namespace

std::unique_ptr<LocationSource> PositioningLoader::createSource()
{
    const auto create = library().entry<PositioningSourceFunction>(PC_POSITIONING_SOURCE_SYMBOL);
    return std::unique_ptr<LocationSource>(create ? create(&GeoDistance::metres) : nullptr);
}

bool PositioningLoader::isLoaded()
{
    return library().isLoaded();
}
