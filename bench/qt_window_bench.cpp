// The benchmarks' Qt-only yardstick: a program that links Qt Widgets and
// nothing of the app, showing one phone-sized window with the app's font.
//
//   bench_qt_window empty|empty-gl|text [--settle-ms MS]
//
// empty-gl makes the shared OpenGL context the web engine needs before the
// application, as the app once did at every start. Prints what FrameProbe.h says.

#include "FrameProbe.h"
#include "TextWindow.h"

#include <QApplication>
#include <QByteArray>
#include <memory>

int main(int argc, char **argv)
{
    const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    int settle = -1;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--settle-ms")
            settle = QByteArray(argv[i + 1]).toInt();
    if (kind != "empty" && kind != "empty-gl" && kind != "text")
        return 2;
    if (kind == "empty-gl")
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TextWindow::useAppFont();
    const std::unique_ptr<QWidget> window(kind == "text" ? new TextWindow : new QWidget);
    window->resize(375, 667);
    FrameProbe probe([&window](QObject *widget) { return widget == window.get(); }, settle);
    probe.watchApplication();
    window->show();
    return app.exec();
}
