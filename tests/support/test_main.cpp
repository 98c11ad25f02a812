#include "platform/foundation/OnDemandLibrary.h"

#include <gtest/gtest.h>

#ifdef PC_TEST_GUI
#include "platform/web/WebEngineLoader.h"

#include <QApplication>
#include <QFont>
#else
#include <QCoreApplication>
#endif

int main(int argc, char **argv)
{
    // ctest's discovery runs binaries without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The app finds the libraries it opens on first use beside its program; a test finds them where they were built.
    OnDemandLibrary::setBuildFolder(QStringLiteral(PC_MODULE_BUILD_DIR));
#ifdef PC_TEST_GUI
    // As the app does: the engine is opened with the first page.
    WebEngineLoader::prepareApplication();
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
