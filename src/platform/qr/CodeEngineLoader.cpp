/*
 * Holds one process-wide handle to the bar code library and resolves its entry function on demand.
 * A library or symbol that cannot be found yields nullptr.
 */
#include "platform/qr/CodeEngineLoader.h"

#include "platform/foundation/OnDemandLibrary.h"
#include "platform/qr/CodeEngine.h"

namespace {

OnDemandLibrary &library()
{
    static OnDemandLibrary codes(QStringLiteral("libpc_code_engine.so"), "bar codes");
    return codes;
}

} // namespace

const CodeEngine *CodeEngineLoader::engine(QString *error)
{
    const auto entry = library().entry<CodeEngineFunction>(PC_CODE_ENGINE_SYMBOL, error);
    return entry ? entry() : nullptr;
}

bool CodeEngineLoader::isLoaded()
{
    return library().isLoaded();
}
