#include "platform/web/WebEngineLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <unistd.h>

namespace {

struct Loaded
{
    bool tried = false;
    WebPageFactoryFunction factory = nullptr;
    QString error;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

const char kLibraryName[] = "libpc_web_engine.so";

} // namespace

void WebEngineLoader::prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
    const QString appDir = QCoreApplication::applicationDirPath();
    return {appDir + u'/' + QLatin1String(kLibraryName),
            appDir + QLatin1String("/../lib/patient-client/") + QLatin1String(kLibraryName),
            QStringLiteral(PC_WEB_ENGINE_BUILD_DIR "/") + QLatin1String(kLibraryName)};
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
        // Without these the engine aborts the whole app instead of failing.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) || !QOpenGLContext::globalShareContext()) {
            state.error =
                QStringLiteral("no shared OpenGL context: prepareApplication() was not called before the application");
        } else {
            QString path;
            for (const QString &candidate : libraryCandidates()) {
                if (QFileInfo::exists(candidate)) {
                    path = candidate;
                    break;
                }
            }
            if (path.isEmpty()) {
                state.error = QStringLiteral("%1 not found").arg(QLatin1String(kLibraryName));
            } else {
                // Kept open for the life of the process: pages come and go.
                auto *library = new QLibrary(path);
                library->setLoadHints(QLibrary::PreventUnloadHint);
                if (!library->load()) {
                    state.error = library->errorString();
                } else {
                    state.factory =
                        reinterpret_cast<WebPageFactoryFunction>(library->resolve(PC_WEB_PAGE_FACTORY_SYMBOL));
                    if (!state.factory)
                        state.error = library->errorString();
                }
            }
        }
    }
    if (error)
        *error = state.error;
    return state.factory;
}
