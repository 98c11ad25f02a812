#include "platform/web/WebEngineLoader.h"

#include "platform/foundation/OnDemandLibrary.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <algorithm>
#include <unistd.h>

// Qt's global share context, as the engine itself sets it when it is started
// after the application.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

OnDemandLibrary &library()
{
    static OnDemandLibrary engine(QStringLiteral("libpc_web_engine.so"), "web pages");
    return engine;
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
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", chromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
}

QByteArray WebEngineLoader::chromiumFlags(const QByteArray &given)
{
    QList<QByteArray> flags = given.split(' ');
    flags.removeAll(QByteArray());
    // No update checks or other traffic of the engine's own.
    for (const char *flag : {"--disable-background-networking", "--disable-component-update", "--no-first-run"}) {
        if (!flags.contains(flag))
            flags << flag;
    }
    // Pages scroll as the app's screens do: a thin bar over the content,
    // shown while scrolling, no arrows. The engine reads one feature list,
    // so the feature joins a list already given.
    const QByteArray features = "--enable-features=";
    const QByteArray overlay = "OverlayScrollbar";
    auto list =
        std::find_if(flags.begin(), flags.end(), [&](const QByteArray &flag) { return flag.startsWith(features); });
    if (list == flags.end())
        flags << features + overlay;
    else if (!list->mid(features.size()).split(',').contains(overlay))
        *list += (list->size() > features.size() ? "," : "") + overlay;
    return flags.join(' ');
}

bool WebEngineLoader::isLoaded()
{
    return library().isLoaded();
}

WebPageFactoryFunction WebEngineLoader::factory(QString *error)
{
    // Before the engine's library: without it the engine aborts the whole app instead of failing.
    makeSharedContext();
    return library().entry<WebPageFactoryFunction>(PC_WEB_PAGE_FACTORY_SYMBOL, error);
}
