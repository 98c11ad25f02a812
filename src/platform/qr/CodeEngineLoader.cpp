#include "platform/qr/CodeEngineLoader.h"

#include "platform/foundation/OnDemandLibrary.h"
#include "platform/qr/CodeEngine.h"

#include <QtDebug>

namespace {

struct Loaded
{
    OnDemandLibrary library{QStringLiteral("libpc_code_engine.so")};
    bool tried = false;
    const CodeEngine *engine = nullptr;
    QString error;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

} // namespace

const CodeEngine *CodeEngineLoader::engine(QString *error)
{
    Loaded &state = loaded();
    if (!state.tried) {
        state.tried = true;
        if (const auto entry =
                reinterpret_cast<CodeEngineFunction>(state.library.resolve(PC_CODE_ENGINE_SYMBOL, &state.error)))
            state.engine = entry();
        // Without the library no code is read or drawn: said once, not for every frame.
        if (!state.engine)
            qWarning("bar codes unavailable: %s", qPrintable(state.error));
    }
    if (error)
        *error = state.error;
    return state.engine;
}

bool CodeEngineLoader::isLoaded()
{
    return loaded().library.isLoaded();
}
