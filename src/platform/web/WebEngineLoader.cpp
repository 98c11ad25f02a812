#include "platform/web/WebEngineLoader.h"

#include "platform/foundation/OnDemandLibrary.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <unistd.h>

// Qt's global share context, as the engine itself sets it when it is started
// after the application.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

struct Loaded
{
    OnDemandLibrary library{QStringLiteral("libpc_web_engine.so")};
    bool tried = false;
    WebPageFactoryFunction factory = nullptr;
    QString error;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

QOpenGLContext *sharedContext = nullptr;

void deleteSharedContext()
{
    if (QOpenGLContext::globalShareContext() == sharedContext)
        qt_gl_set_global_share_context(nullptr);
    delete sharedContext;
    sharedContext = nullptr;
}

// The engine's contexts share with one global context, which Qt makes at the
// start when asked (Qt::AA_ShareOpenGLContexts). On a display that costs
// every start tens of milliseconds and tens of megabytes of OpenGL, for the
// engine alone: it is made here, with the first page, instead. The page's
// window then draws through a context that shares with it. Where there is no
// OpenGL (offscreen) the context stays invalid and the engine draws in software,
// as with the attribute.
void makeSharedContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    sharedContext = new QOpenGLContext;
    sharedContext->setFormat(QSurfaceFormat::defaultFormat());
    sharedContext->create();
    qt_gl_set_global_share_context(sharedContext);
    qAddPostRoutine(deleteSharedContext);
    // Widgets that draw through OpenGL ask for the attribute.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace

void WebEngineLoader::prepareApplication()
{
    // Qt Quick's OpenGL back end, as the engine's views are drawn through it;
    // the same as QQuickWindow::setGraphicsApi(OpenGLRhi) without linking Qt Quick here.
    qputenv("QSG_RHI_BACKEND", "opengl");
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // No update checks or other traffic of the engine's own.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char *flag : {"--disable-background-networking", "--disable-component-update", "--no-first-run"}) {
        if (!flags.contains(flag))
            flags += (flags.isEmpty() ? "" : " ") + QByteArray(flag);
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

QStringList WebEngineLoader::libraryCandidates()
{
    return loaded().library.candidates();
}

bool WebEngineLoader::isLoaded()
{
    return loaded().factory != nullptr;
}

WebPageFactoryFunction WebEngineLoader::factory(QString *error)
{
    Loaded &state = loaded();
    if (!state.tried) {
        state.tried = true;
        // Before the engine's library: without it the engine aborts the whole app instead of failing.
        makeSharedContext();
        state.factory =
            reinterpret_cast<WebPageFactoryFunction>(state.library.resolve(PC_WEB_PAGE_FACTORY_SYMBOL, &state.error));
    }
    if (error)
        *error = state.error;
    return state.factory;
}
