#pragma once

#include "platform/web/WebPage.h"

#include <QByteArray>
#include <QString>

// The web engine lives in a library of its own, opened with the first page,
// so an app that shows no page neither links nor loads it, nor OpenGL.
class WebEngineLoader
{
public:
    // Call before the QApplication is made: Qt Quick on OpenGL, as the
    // engine's views are drawn through it. Run as root (a container, a fresh
    // machine) the engine cannot use its own sandbox and would refuse to
    // start; it is switched off there.
    static void prepareApplication();
    // The engine's command-line flags: those given (QTWEBENGINE_CHROMIUM_FLAGS)
    // with ours added, each once.
    static QByteArray chromiumFlags(const QByteArray &given);

    // The engine's page factory, opening its library the first time (and
    // before it the shared OpenGL context the engine draws with); nullptr,
    // with the reason, when the engine cannot start here.
    static WebPageFactoryFunction factory(QString *error = nullptr);
    static bool isLoaded();
};
