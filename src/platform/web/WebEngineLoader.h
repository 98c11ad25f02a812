#pragma once

#include "platform/web/WebPage.h"

#include <QString>

// The web engine lives in a library of its own, opened with the first page,
// so an app that shows no page neither links nor loads it.
class WebEngineLoader
{
public:
    // Call before the QApplication is made: the engine needs a shared OpenGL
    // context and Qt Quick on OpenGL, set while they still can be. Run as
    // root (a container, a fresh machine) the engine cannot use its own
    // sandbox and would refuse to start; it is switched off there.
    static void prepareApplication();

    // The engine's page factory, opening its library the first time;
    // nullptr, with the reason, when the engine cannot start here.
    static WebPageFactoryFunction factory(QString *error = nullptr);
    static bool isLoaded();
    // Where the library is looked for, first match wins.
    static QStringList libraryCandidates();
};
